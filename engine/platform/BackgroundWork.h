#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>

namespace Vorlund::Engine {

// Runs long jobs (store checkpoints, the services' start-up, a configuration fetch) off the frame.
// On the desktop each job gets a thread of its own. In the browser, which has no threads, jobs
// queue and run one after another on the main thread at idle moments, so they must be short
// there; a job that has started always runs to its end. A job hands its results over itself
// (atomics or a lock); a Task only tells when it has ended.
//
// Nothing may block on a Task's future where the jobs run on the main thread: the job it waits
// for would never run. Wait() is the one way to wait; it runs queued jobs meanwhile.
class BackgroundWork {
public:
    enum class MODE {
        THREADS,      // the desktop: a thread per job
        MAIN_THREAD,  // the browser: a queue run by RunIdle and Wait
    };
    // Ready once its job has ended (also when it threw: that is logged).
    using Task = std::shared_future<void>;
    static constexpr std::chrono::milliseconds NO_LIMIT = std::chrono::milliseconds::max();

    static Task Start(std::function<void()> job);
    // Work that is worth doing ahead but never worth a late frame (drawings of what may show
    // next). On threads the same as Start. Where jobs queue, it runs only in idle moments that
    // still have `cost` (the job's expected length) left after the other jobs, never as
    // RunIdle's first job, and in a Wait for it.
    static Task StartWhenIdle(std::function<void()> job, std::chrono::microseconds cost);
    // Until the task has ended, at most `timeout`: waits on a thread's job; where jobs queue, runs
    // them in order meanwhile. True when it has ended; an empty task has.
    static bool Wait(const Task& task, std::chrono::milliseconds timeout = NO_LIMIT);
    // The idle moment of a frame: runs queued jobs in order, the first always (so that work moves
    // on even when every frame runs late), then more while `budget` lasts. Does nothing in the
    // THREADS mode.
    static void RunIdle(std::chrono::microseconds budget);
    // Jobs queued and not yet started, idle-time ones included.
    static std::size_t Queued();

    static MODE Mode();
    // Chooses how later jobs run; the platform's own mode otherwise. Tests use it to play the
    // browser's mode on the desktop. Jobs already queued stay queued.
    static void UseMode(MODE mode);
};

}  // namespace Vorlund::Engine
