/*
 * The handler just sets a flag, about all a signal handler may portably do, and Requested() polls
 * it. Creating an instance clears the flag, so an earlier request does not end the new run.
 */
#include "app/StopRequest.h"

namespace Vorlund::App {

namespace {

volatile std::sig_atomic_t requested = 0;

void OnSignal(int) { requested = 1; }

}  // namespace

StopRequest::StopRequest() {
    requested = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

StopRequest::~StopRequest() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopRequest::Requested() { return requested != 0; }

}  // namespace Vorlund::App
