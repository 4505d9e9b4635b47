#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/notifications/NotificationConsole.h"

namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

// The root of the game scene, alive from the start to the end of a run: starts the services,
// prepares the profile, opens the first window, regenerates spins while the bar is not full
// and books rewarded videos.
class CaseController final : public Engine::Component {
public:
    // Opened instead of the usual first window when set (the program's --open).
    static inline std::optional<std::string> startWindow;

    // Every profile owns these items of this case from the start.
    static inline const std::string FREE_ITEMS_CASE = "0.2.0.0.1.1";
    static constexpr std::array<int32_t, 2> FREE_ITEMS{1, 2};
    static constexpr float RETENTION_REPORT_DELAY = 5.0f;  // seconds after the first window
    static constexpr float SPIN_GENERATION_PERIOD = 3600.0f;  // seconds
    // The repeating call of the spin regeneration, by its bound name.
    static constexpr std::string_view GENERATE_SPIN = "GenerateSpin";

    Engine::Ref<NotificationConsole> notifications;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // --- Start-up --------------------------------------------------------------------------
    void KeepScreenOn();
    void InstallLogger();
    void StartServices();
    void InitTweens();
    void PrepareProfile();
    void ApplyScreenScale();
    void GenerateSpinsWhileClosed();
    void ListenForSpinGeneration();
    void StopListeningForSpinGeneration();

    // --- First window ----------------------------------------------------------------------
    void OpenFirstWindow();
    void BookFirstRun();
    Engine::Routine ReportRetentionDay();

    // --- Spin generation -------------------------------------------------------------------
    void StartGenerateSpin();
    void StopGenerateSpin();
    void GenerateSpin();

    // --- Rewarded videos -------------------------------------------------------------------
    void ListenForRewards();
    void StopListeningForRewards();
    void GiveVideoMoney(const Ads::AdPlacement& placement);
    void SendToMapCase(const Ads::AdPlacement& placement);
    void GiveSuccessVideoReward(const Ads::AdPlacement& placement);
    void CountRewardedVideo(const Ads::AdPlacement& placement);

    // --- Stop ------------------------------------------------------------------------------
    void SaveUsageTime();
};

}  // namespace Vorlund::Brackwater
