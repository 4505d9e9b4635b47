#pragma once

namespace Vorlund::App {

// At the end of a run, stops the outside services the root controller started (analytics
// with its remote configuration, install attribution), first giving their start-up chain a
// moment to finish, so that even a short run fetches and activates.
class ServiceShutdown {
public:
    ServiceShutdown() = default;
    ~ServiceShutdown();
    ServiceShutdown(const ServiceShutdown&) = delete;
    ServiceShutdown& operator=(const ServiceShutdown&) = delete;
};

}  // namespace Vorlund::App
