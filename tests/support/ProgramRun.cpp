/*
 * Spawns a child process and collects its standard output and error through two pipes. Read()
 * polls both together, so the child cannot stall on one full pipe while the other is being read.
 * WaitForOutput() and Finish() both drive Read() and add to the same result; Finish() also reaps
 * the child, and later calls return the stored result.
 */
#include "tests/support/ProgramRun.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace Vorlund::Testing {

RunningProgram::RunningProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                               std::string program) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    std::vector<char*> argv{program.data()};
    // posix_spawn takes mutable char pointers, hence the copies. Pointers are collected only once
    // a string vector is complete, as growing it could move the strings.
    std::vector<std::string> argsCopy = args;
    for (auto& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy;
    for (char** e = environ; *e; ++e) envCopy.emplace_back(*e);
    for (const auto& e : extraEnv) envCopy.push_back(e);
    std::vector<char*> envp;
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);

    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the pipes would never report their end and Finish()
    // would not return.
    close(outPipe[1]);
    close(errPipe[1]);
    // posix_spawn returns the error number itself. Marking the run finished makes Finish() hand
    // back this message with exit code -1.
    if (rc != 0) {
        pid_ = 0;
        close(outPipe[0]);
        close(errPipe[0]);
        result_.err = "could not start " + program + ": " + std::strerror(rc);
        finished_ = true;
        return;
    }
    fds_[0] = outPipe[0];
    fds_[1] = errPipe[0];
}

RunningProgram::~RunningProgram() {
    if (finished_) return;
    Signal(SIGKILL);
    Finish();
}

bool RunningProgram::Read(std::chrono::milliseconds timeout) {
    // poll skips negative descriptors, so a stream that has ended can keep its slot.
    pollfd polled[2] = {{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}};
    if (fds_[0] < 0 && fds_[1] < 0) return false;
    // A failed poll, for example one interrupted by a signal, counts as still open and the caller
    // tries again.
    if (poll(polled, 2, static_cast<int>(timeout.count())) < 0) return true;
    std::string* sinks[2] = {&result_.out, &result_.err};
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
        // A hang-up can come without POLLIN; the read then returns 0 and the stream is closed.
        if (fds_[i] < 0 || !(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        ssize_t n = read(fds_[i], buffer, sizeof buffer);
        if (n > 0) {
            sinks[i]->append(buffer, static_cast<std::size_t>(n));
        } else {
            close(fds_[i]);
            fds_[i] = -1;
        }
    }
    return fds_[0] >= 0 || fds_[1] >= 0;
}

bool RunningProgram::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (result_.out.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Read(left)) break;
    }
    return result_.out.find(text) != std::string::npos;
}

void RunningProgram::Signal(int signal) {
    // After the child is reaped its process id may be reused, so nothing is sent then.
    if (pid_ > 0 && !finished_) kill(pid_, signal);
}

ProgramResult RunningProgram::Finish() {
    if (finished_) return result_;
    // Without a time limit, drains the pipes before waitpid, since a child blocked on a full pipe
    // would never exit.
    while (Read(std::chrono::milliseconds(-1))) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // A child killed by SIGKILL (9) reports 137.
    result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished_ = true;
    return result_;
}

ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    return RunningProgram(args, extraEnv).Finish();
}

}  // namespace Vorlund::Testing
