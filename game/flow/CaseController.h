#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/CaseData.h"
#include "framework/types/GameEnums.h"
#include "framework/types/SlotProperty.h"
#include "game/notifications/NotificationConsole.h"

namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

class AchievementPanel;
class FailPanel;

// The root of the game scene, alive from the start to the end of a run: starts the services,
// prepares the profile, opens the first window, turns the navigation signals into window
// switches and popups, shows the fail and coin panels, books fails, slot results and rewarded
// videos, and regenerates spins while the bar is not full.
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

    // The panels of the game scene; the coin panel may be missing.
    Engine::Ref<Engine::SceneObject> failPanelObj;
    Engine::Ref<Engine::SceneObject> successPanelObj;
    Engine::Ref<Engine::SceneObject> achievementPanelObj;
    Engine::Ref<AchievementPanel> aPanel;
    Engine::Ref<Engine::SceneObject> coinPanel;
    Engine::Ref<NotificationConsole> notificationConsole;

    // Case id of the last fail shown.
    std::optional<std::string> curFailCaseIndex;
    // The restart point: the last case whose selection board was set up.
    std::string lastSelectionCase = "Home";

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
    void ListenForSignals();
    void StopListeningForSignals();

    // --- First window ----------------------------------------------------------------------
    void OpenFirstWindow();
    void BookFirstRun();
    Engine::Routine ReportRetentionDay();

    // --- Navigation ------------------------------------------------------------------------
    // Hides the result panels, closes the current window with its popups, opens `name`.
    void Switch(const std::string& name, std::shared_ptr<Stick::VorProperty> properties = nullptr);
    void SwitchCase(const std::shared_ptr<const Stick::CaseData>& request);
    void GoToTheCase(const std::string& caseId);
    void UpdateSelectionCase(const std::string& caseId);
    void GetTheCaseFromMap(const std::string& caseId);
    void GoHome();
    void TryAgain();
    void RetryFromStart();
    void OpenFirstCase();
    void HideResultPanels();
    void OverCurrentWindow(const std::string& popup, std::shared_ptr<Stick::VorProperty> properties);
    void BackToCurrentWindow();
    void OpenSlot(const std::string& itemKey);
    void OpenSlotWithProperty(const std::shared_ptr<const SlotProperty>& slot);
    void CloseSlot();
    void OpenMap(const std::string& caller);
    void OpenMapForIntro();
    void LeaveSlot();

    // --- Results ---------------------------------------------------------------------------
    void ShowFail(const std::string& failInfo);
    void BookUniqueFail(const std::string& caseId, const std::string& failCode);
    void FillFailPanel(const std::string& caption, int32_t rewardMoney);
    void ShowSuccess(const std::string& caseId);
    void ShowCoin();
    void HideCoin();
    void ShowAchievement(ARCHIVE_TYPE type);
    void BookSlotResult(const std::vector<int32_t>& result);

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
