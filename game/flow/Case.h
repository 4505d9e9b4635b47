#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/navigation/VorWindow.h"
#include "framework/types/AnalyticsEnums.h"
#include "framework/types/ChestData.h"
#include "framework/types/IVorWindow.h"
#include "framework/types/VorProperty.h"
#include "game/profile/LocalDateTime.h"

namespace Vorlund::Brackwater {

// The root of every case window (and of the windows that take properties): records the
// visit, hides the board until the scene asks for it, and is the one way a case ends. It
// never switches windows itself; every exit is a signal to the root controller.
class Case final : public Stick::VorWindow<Stick::VorProperty> {
public:
    // The child hidden at creation and shown by the level script when the choice comes.
    static constexpr std::string_view SELECTION_CHILD = "Selection";
    static constexpr int32_t LEVEL_FAIL_REWARD = 1;

    // Per template.
    std::string caseId = "0";
    int32_t description = -1;
    int32_t Variant = 0;
    bool isStartCase = false;
    bool isNormalCase = true;
    bool hasLogAd = true;
    bool isSlot = false;
    bool isMapCase = false;

    // Exits. NavigateNext leads the controller to close this window within the call.
    void NavigateNext(int32_t item);
    void AutoNext();
    void Comeback();
    // Reports the fail once per window; later calls do nothing.
    void ShowFailPanel(std::string_view failCode, std::string_view caption, int32_t rewardMoney);
    void ShowFailPanelForActionQuiz(std::string_view failCode, std::string_view caption);
    void ShowSuccessPanel();
    void OpenSlotCase(int32_t item);
    void OpenSlotCase(const std::vector<ChestData>& chests);
    void OpenSlotCase();

    bool IsItemPurchased(int32_t item) const;
    void SetItemPurchased(int32_t item) const;
    const std::string& GetCaseId() const { return caseId; }
    void SetDescription(int32_t value) { description = value; }
    int32_t GetDescription() const { return description; }
    // The listener must live on this window; it is told once the properties arrive.
    void AddPropertyListener(Stick::IVorWindow* listener) { vorList.push_back(listener); }
    bool Selected() const { return selected; }
    void Selected(bool value) { selected = value; }
    void ResetData();
    bool HasReportedFail() const { return isShowFail; }

    // The text ShowFailSignal carries: case id, fail code, caption and reward joined by '_'.
    static std::string FailInfo(std::string_view caseId, std::string_view failCode, std::string_view caption,
                                int32_t rewardMoney);

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnPropertiesSet() override;

private:
    void HideSelection();
    void LogAdPlaceOfCase(Analytics::AD_PLACE place);

    std::vector<Stick::IVorWindow*> vorList;
    bool selected = false;
    std::optional<LocalDateTime> startTime;
    bool isShowFail = false;
    bool listensForAdPlace = false;
};

}  // namespace Vorlund::Brackwater
