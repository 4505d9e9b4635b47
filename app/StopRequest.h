#pragma once
#include <csignal>

namespace Vorlund::App {

// Turns SIGINT and SIGTERM (Ctrl-C, a kill, a logout) into a request to quit, which the
// frame loops answer with the same clean stop as closing the window: usage time, pending
// notifications and analytics are saved. The signals' former handling comes back with it.
class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    static bool Requested();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace Vorlund::App
