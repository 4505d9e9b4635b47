#pragma once

namespace Vorlund::App {

// The outside services for one run: analytics with its remote configuration, and install
// attribution, started on creation. At the end it gives the start-up chain a moment to
// finish, so even a short run fetches and activates, then stops the services' threads.
class ServiceSession {
public:
    ServiceSession();
    ~ServiceSession();
    ServiceSession(const ServiceSession&) = delete;
    ServiceSession& operator=(const ServiceSession&) = delete;
};

}  // namespace Vorlund::App
