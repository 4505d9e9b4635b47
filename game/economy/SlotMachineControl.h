#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/ChestData.h"
#include "framework/types/IVorWindow.h"

namespace Vorlund::Engine {
class Image;
class Text;
}  // namespace Vorlund::Engine

namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

class HintTextCom;
class Row;

// The lever: idle, one spin while pressed, or auto play once held.
enum class SLOT_STATE : int32_t { NONE = 0, SINGLE_ROTATE = 1, AUTO_ROTATE = 2 };

// The slot machine popup ("Slot"). A spin costs the bet in spins; the result is drawn first
// (SlotRandom), the reels (Row) land on it, and the win is read back from the landed symbols:
// money and spins go to the root controller, a chest unlocks an item of the board the machine
// was opened from (money when there is none to unlock).
class SlotMachineControl final : public Engine::Component, public Stick::IVorWindow {
public:
    static constexpr float PRESS_DELTA = 0.3f;       // held this long, the lever plays on its own
    static constexpr float AUTO_SPIN_DELAY = 1.5f;
    static constexpr float FINISH_DELAY = 0.8f;      // after a money win shows
    static constexpr float COIN_RISE = 100;          // coins start this far above the win text

    int32_t rowCount = 3;
    int32_t setCount = 4;
    int32_t moveStep = 4;
    float deltaDistance = 2;
    int32_t rotateCount = 20;
    float progressMaxScale = 73.5f;

    std::vector<int32_t> CurValue = std::vector<int32_t>(5, 0);  // reels 0-2, money won, spins won
    int32_t finishCount = 0;
    bool isRotating = false;
    SLOT_STATE slotState = SLOT_STATE::NONE;
    int32_t multiplyMode = 1;
    int32_t returnSpin = 0;
    std::optional<std::vector<ChestData>> ChestList;
    Engine::Vector3 startPos{};
    Engine::Vector3 StartSpinRewardPos{};

    Engine::Ref<Engine::Text> infoText, slotMoney, remainTime, fullText, multiplyTextInfo, multiplyTextMode,
        returnSpinText;
    Engine::Ref<Engine::SceneObject> spinProgress, chestReward, chestPicture, spinReward, handObject, guide, infoObject,
        winLine;
    Engine::Ref<HintTextCom> hintObject;
    Engine::Ref<Engine::Image> leverImage;
    std::string nonButtonSprite, singleButtonSprite, autoButtonSprite;
    std::string moneyChestSprite;  // what a chest that pays money shows
    std::vector<Engine::Ref<Row>> rows;

    // --- Reading a landed result ------------------------------------------------------------
    // "count_symbol" for every symbol shown by at least one reel, e.g. reels 0, 3, 3 give
    // "1_0" and "2_3"; a result with fewer entries than reels gives none.
    static std::vector<std::string> ConvertResult(const std::vector<int32_t>& result);
    static int32_t GetMoneyReward(const std::vector<std::string>& texts);
    static int32_t GetPinReward(const std::vector<std::string>& texts);
    static int32_t GetChestReward(const std::vector<std::string>& texts);

    // --- Buttons ----------------------------------------------------------------------------
    void PressLever();
    void ReleaseLever();
    void ChangeMultiplyMode();
    void WatchSpinVideo();
    void CloseSlot();
    void OpenSlotInformation();
    void CloseSlotInformation();

    void SpinClick();
    void CheckLongPress();
    // A reel reports the symbol it landed on.
    void AddFinishCount(int32_t index, int32_t value);
    void UpdateInfoText();
    void UpdateSlotMoney(int32_t count);
    // The largest bet the spins held allow.
    static int32_t MaxMultiplyMode();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPropertiesSet() override;

private:
    void UpdatePinUI(int32_t pins);
    void UpdateSpinProgress(int32_t pins);
    void OnPinsChanged(int32_t pins);
    void UpdateMultiplyTexts();
    void SetState(SLOT_STATE state);
    void RefreshLever();
    void StartMachine();
    void TakeChestList();
    void OpenChest();
    void DispatchFinishEvent();
    void Unblock();
    void OnRewardedSpin(const Ads::AdPlacement& placement);
    void ShowWin();
    Engine::Routine SpinRewardShow();
    Engine::Routine ChestShow(std::string sprite);
    Engine::Routine GiveVideoSpins();
    Engine::Routine FinishAfter(float seconds);
    Engine::Routine HideReturnSpin(float seconds);
};

}  // namespace Vorlund::Brackwater
