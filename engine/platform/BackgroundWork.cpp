#include "engine/platform/BackgroundWork.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {

using Clock = std::chrono::steady_clock;

#ifdef __EMSCRIPTEN__
constexpr BackgroundWork::MODE PLATFORM_MODE = BackgroundWork::MODE::MAIN_THREAD;
#else
constexpr BackgroundWork::MODE PLATFORM_MODE = BackgroundWork::MODE::THREADS;
#endif

struct Job {
    std::function<void()> work;
    std::promise<void> done;
    std::chrono::microseconds cost{0};  // idle-time jobs: how long it is expected to take
};

struct State {
    std::atomic<BackgroundWork::MODE> mode{PLATFORM_MODE};
    std::atomic<int> threadsRunning{0};
    std::mutex queueMutex;
    std::deque<Job> queue;
    std::deque<Job> idleQueue;  // run only when idle time is left over
};

// Never destroyed: a thread still waiting on a child process at exit may touch it.
State& Shared() {
    static State* state = new State;
    return *state;
}

void Run(Job& job) {
    try {
        job.work();
    } catch (const std::exception& error) {
        Log::Error("a background job failed: {}", error.what());
    } catch (...) {
        Log::Error("a background job failed");
    }
    job.work = nullptr;  // its captures go before a waiter hears that it ended
    job.done.set_value();
}

// Runs the oldest job of the queue on the caller's thread, an idle-time job only when `left`
// covers its cost; false when none was run.
bool RunQueued(std::deque<Job> State::*queue = &State::queue,
               std::chrono::microseconds left = std::chrono::microseconds::max()) {
    State& state = Shared();
    Job job;
    {
        std::lock_guard lock(state.queueMutex);
        std::deque<Job>& jobs = state.*queue;
        if (jobs.empty() || jobs.front().cost > left) return false;
        job = std::move(jobs.front());
        jobs.pop_front();
    }
    Run(job);
    return true;
}

bool Ended(const BackgroundWork::Task& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Clock::time_point Deadline(std::chrono::milliseconds timeout) {
    const Clock::time_point now = Clock::now();
    if (timeout >= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now))
        return Clock::time_point::max();
    return now + timeout;
}

}  // namespace

BackgroundWork::Task BackgroundWork::StartWhenIdle(std::function<void()> work, std::chrono::microseconds cost) {
    if (Mode() != MODE::MAIN_THREAD) return Start(std::move(work));
    State& state = Shared();
    Job job{std::move(work), {}, cost};
    Task task = job.done.get_future().share();
    std::lock_guard lock(state.queueMutex);
    state.idleQueue.push_back(std::move(job));
    return task;
}

BackgroundWork::Task BackgroundWork::Start(std::function<void()> work) {
    State& state = Shared();
    Job job{std::move(work), {}};
    Task task = job.done.get_future().share();
    if (Mode() == MODE::MAIN_THREAD) {
        std::lock_guard lock(state.queueMutex);
        state.queue.push_back(std::move(job));
        return task;
    }
    state.threadsRunning.fetch_add(1);
    try {
        std::thread([job = std::move(job)]() mutable {
            Run(job);
            Shared().threadsRunning.fetch_sub(1);
        }).detach();
    } catch (const std::system_error& error) {
        // Out of threads: the work still has to be done, late rather than never.
        state.threadsRunning.fetch_sub(1);
        Log::Warning("no thread for a background job ({}); running it now", error.what());
        Run(job);
    }
    return task;
}

bool BackgroundWork::Wait(const Task& task, std::chrono::milliseconds timeout) {
    if (!task.valid()) return true;
    const Clock::time_point deadline = Deadline(timeout);
    while (!Ended(task)) {
        if (Clock::now() >= deadline) return false;
        if (RunQueued() || RunQueued(&State::idleQueue)) continue;
        // Neither queued nor on a thread (a thread ends its job before it counts itself out): it
        // is the caller's own job, which cannot end under it.
        if (Shared().threadsRunning.load() == 0) return Ended(task);
        if (deadline == Clock::time_point::max()) {
            task.wait();
            return true;
        }
        return task.wait_until(deadline) == std::future_status::ready;
    }
    return true;
}

void BackgroundWork::RunIdle(std::chrono::microseconds budget) {
    if (Mode() != MODE::MAIN_THREAD) return;
    const Clock::time_point start = Clock::now();
    const auto left = [&] { return budget - std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start); };
    while (RunQueued() && left().count() > 0) {
    }
    while (left().count() > 0 && RunQueued(&State::idleQueue, left())) {
    }
}

std::size_t BackgroundWork::Queued() {
    State& state = Shared();
    std::lock_guard lock(state.queueMutex);
    return state.queue.size() + state.idleQueue.size();
}

BackgroundWork::MODE BackgroundWork::Mode() { return Shared().mode.load(); }

void BackgroundWork::UseMode(MODE mode) { Shared().mode.store(mode); }

}  // namespace Vorlund::Engine
