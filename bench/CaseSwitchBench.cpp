#include <benchmark/benchmark.h>

#include <chrono>
#include <span>
#include <string>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/LocalRemoteConfigService.h"

using namespace Vorlund;

namespace {

// Analytics that forgets what it is told, so the switch is measured without a database.
class ForgetfulAnalytics final : public Analytics::IAnalyticsService {
public:
    Analytics::DEPENDENCY_STATUS CheckAndFixDependencies() override { return Analytics::DEPENDENCY_STATUS::AVAILABLE; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void LogEvent(std::string_view, std::span<const Analytics::EventParameter>) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};

// One case switch as the root controller makes it: the case window and its popups close and
// the next case opens from its template and plays its first frame, at whose end the old
// window's objects are freed. The two cases alternate, each a full prison scene.
void BM_CaseSwitch(benchmark::State& state) {
    Engine::TemplateLibrary::SetRoot(std::string(TOLLYBROOK_RESOURCE_DIR) + "/templates");
    Engine::KeyValueStore store;
    Engine::Prefs::Install(&store);
    ForgetfulAnalytics analytics;
    Analytics::LocalRemoteConfigService remoteConfig{std::filesystem::path()};
    Analytics::GameAnalytics::Install(analytics, remoteConfig, false, "bench")
        .WaitForStartUp(std::chrono::seconds(5));
    Engine::ManualClock clock(1767268800.0);
    Engine::Clock::Install(&clock);
    {
        Engine::World world;
        Stick::Navigator::Reset();
        const std::string cases[] = {"C1", "C6"};
        Stick::Navigator::OpenWindow(cases[0]);
        if (!Stick::Navigator::CurrentWindow()) state.SkipWithError("case templates C1 and C6 did not load");
        std::size_t next = 1;
        for (auto _ : state) {
            Stick::Navigator::CloseCurrentWindow();
            Stick::Navigator::OpenWindow(cases[next]);
            world.Tick(Engine::World::FIXED_STEP);
            benchmark::DoNotOptimize(Stick::Navigator::CurrentWindow());
            next = 1 - next;
        }
        state.counters["objects"] = static_cast<double>(world.ObjectCount());
        Stick::Navigator::CloseCurrentWindow();
        world.CollectGarbage();
        Stick::Navigator::Reset();
    }
    Engine::Clock::Install(nullptr);
    Analytics::GameAnalytics::Reset();
    Engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_CaseSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
