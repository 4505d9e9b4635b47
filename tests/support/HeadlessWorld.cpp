/*
 * Points the engine's global clock, random generator, navigator and library roots at one test
 * world. Because that state is shared, worlds should not overlap: the first one destroyed takes
 * the clock away from the other.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/anim/SkeletonLibrary.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "framework/navigation/Navigator.h"

namespace Vorlund::Testing {

HeadlessWorld::HeadlessWorld(std::filesystem::path templates, double localSeconds) : clock_(localSeconds) {
    Engine::Clock::Install(&clock_);
    world_.AdvanceClockWithTime(&clock_);
    // A fixed seed makes each world start from the same random sequence.
    Engine::Random::InitState(12345);
    Stick::Navigator::Reset();
    Engine::TemplateLibrary::SetRoot(templates.empty() ? Resources("templates") : templates);
    Engine::SkeletonLibrary::SetRoot(Resources("skeletons"));
}

HeadlessWorld::~HeadlessWorld() {
    Stick::Navigator::Reset();
    // The engine holds a pointer to clock_, so it is replaced before that member dies.
    Engine::Clock::Install(nullptr);
}

std::filesystem::path HeadlessWorld::Fixtures(const std::string& sub) {
    return std::filesystem::path(TOLLYBROOK_FIXTURE_DIR) / sub;
}

std::filesystem::path HeadlessWorld::Resources(const std::string& sub) {
    return std::filesystem::path(TOLLYBROOK_RESOURCE_DIR) / sub;
}

}  // namespace Vorlund::Testing
