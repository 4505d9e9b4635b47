#pragma once
#include <chrono>

#include "engine/platform/BackgroundWork.h"

namespace Vorlund::Testing {

// For its lifetime, background jobs queue for idle moments on the main thread, as in the
// browser; at its end what is still queued runs and the desktop's threads come back.
class MainThreadWork {
public:
    MainThreadWork() { Engine::BackgroundWork::UseMode(Engine::BackgroundWork::MODE::MAIN_THREAD); }
    ~MainThreadWork() {
        Engine::BackgroundWork::RunIdle(std::chrono::microseconds::max());
        Engine::BackgroundWork::UseMode(Engine::BackgroundWork::MODE::THREADS);
    }
    MainThreadWork(const MainThreadWork&) = delete;
    MainThreadWork& operator=(const MainThreadWork&) = delete;
};

}  // namespace Vorlund::Testing
