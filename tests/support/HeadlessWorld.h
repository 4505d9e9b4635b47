#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace Vorlund::Testing {

// A world as the headless game runs it: fixed steps, a settable local clock that moves
// with game time, seeded random, fresh navigator state, templates from a chosen folder.
class HeadlessWorld {
public:
    // Local wall time 2026-01-01 12:00:00 unless told otherwise.
    explicit HeadlessWorld(std::filesystem::path templates = {}, double localSeconds = 1767268800.0);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    Engine::World& world() { return world_; }
    Engine::ManualClock& clock() { return clock_; }
    std::uint64_t Run(double seconds) { return world_.RunFor(seconds); }
    void Frame() { world_.Tick(Engine::World::FIXED_STEP); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    static std::filesystem::path Fixtures(const std::string& sub);
    static std::filesystem::path Resources(const std::string& sub);

private:
    Engine::ManualClock clock_;
    Engine::World world_;
};

}  // namespace Vorlund::Testing
