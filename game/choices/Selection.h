#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "framework/types/ChestData.h"

namespace Vorlund::Engine {
class Graphic;
class Image;
class Text;
}
namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

class Case;
class ItemSelection;

// The selection board of a decision point: the item cards, a detail board for items that
// cost money, the buttons of the meta-game, hint marks earned by videos and a guide text
// that fades in while the player hesitates. The case hides it at creation and the level
// script shows it when the choice comes.
//
// A case template includes the board part and gives it its cards in an "Items" child;
// the board lays 2-4 of them out in rows of two:
//   { "include": "parts/board/Selection", "name": "Selection", "children": [ { "name": "Items", "children": [
//       { "include": "parts/board/Item", "name": "Item1", "components": [ { "type": "ItemSelection",
//         "itemIndex": 1, "itemName": "Dig", "description": "dig", "sprite": "items/spoon", "isTrueWay": true } ] } ] } ] }
// Objects the player taps while the board shows (a hidden novel) go beside "Items": the
// board's dimmer takes every tap on the scene below it.
class Selection final : public Engine::Component {
public:
    static inline const std::string DEFAULT_GUIDE_TEXT = "Map can serve as a helpful tool to discover other directions.";
    static constexpr float GUIDE_FADE_TIME = 1.0f;
    static constexpr float GUIDE_HOLD_TIME = 3.0f;
    static constexpr float GUIDE_PAUSE_TIME = 3.0f;
    static constexpr int GUIDE_PASSES = 3;
    static constexpr float HAND_DROP = 30.0f;  // canvas pixels: 0.3 world units
    static constexpr float HAND_TIME = 0.4f;
    static constexpr float ITEM_GAP = 28.0f;  // canvas pixels between laid-out cards
    static constexpr float GUARD_START_ALPHA = 0.35f;  // the cards fade in from this while taps are ignored
    // The child a case template adds to the board for its cards, when itemGroup is not set.
    static constexpr const char* ITEM_GROUP = "Items";

    Engine::Ref<Engine::SceneObject> itemGroup;
    Engine::Ref<Engine::SceneObject> displayBoard;
    // Item n at n - 1; gathered from the item group when the template leaves it empty.
    std::vector<Engine::Ref<ItemSelection>> itemSelections;
    int32_t curItemId = 0;
    int32_t curItemPrice = 0;
    Engine::Ref<Engine::Image> itemPic;
    Engine::Ref<Engine::Text> itemName, itemPrice, itemDescription;
    Engine::Ref<Case> caseCom;  // found above the board when the template leaves it out
    Engine::Ref<Engine::SceneObject> lockInfo;
    Engine::Ref<Engine::Image> frameImage, unlockImage;
    std::string useSprite, unUseSprite, selectSprite, unlockSprite;
    Engine::Ref<Engine::SceneObject> mapObject, disableMapObject;
    Engine::Ref<Engine::SceneObject> hintObject;
    Engine::Ref<Engine::SceneObject> guideToSelectObject;
    Engine::Ref<Engine::SceneObject> handObject;
    Engine::Ref<Engine::SceneObject> hintVideoButton;
    std::vector<ChestData> chestList;
    bool waitLongToTap = true;
    // Places the cards of the item group in rows of two, the last one centred.
    bool arrangeItems = true;

    // Buttons.
    void Unlock();
    void CloseBoardClick();
    void OpenSlotCase();
    void WatchVideo();
    void WatchItemHintVideo();
    void OpenArchivement();
    void OpenMap();
    void GoHome();
    void DisableSelectionGuide();
    void CheckAchievement();

    void ShowBoard(int32_t itemId, const std::string& sprite, int32_t price, const std::string& name,
                   const std::string& description);
    // False for the input guard's moment after each showing (a retry shows the board again),
    // so that a tap meant for the scene does not pick a card.
    bool AcceptsItemTaps() const;
    // Ends the guide for this showing: the player has made a move.
    void StopGuide();
    std::string GetHashKey() const;
    const std::string& CaseId() const;
    bool IsEveryItemPurchased() const;
    bool IsEveryTrueWayMarked() const;
    // The right-item hint: marks the first unmarked true-way item.
    void MarkNextRightItem();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GatherItems();
    void ArrangeItems();
    void RefreshMapButton();
    void RefreshMarks();
    void RefreshHintVideoButton();
    void SetLockVisibility(bool purchased);
    void ShowHand();
    void HideHand();
    Engine::Routine Guide();
    Engine::Routine FadeGuide(float from, float to);
    void SetGuideVisible(bool visible, float alpha);
    Engine::Routine GuardFadeIn();
    void EndGuardFade();

    void OnItemPurchase(const std::string& itemKey);
    void OnCloseSlotForTutorial();
    void OnOpenSlotCaseFromSelection();
    void OnRightItemHintReward(const Ads::AdPlacement& placement);

    Engine::RoutineId guideRoutine = 0;
    Engine::TweenHandle handTween;
    Engine::Vector3 handRest{};
    bool handPlaced = false;
    bool listening = false;
    double shownAt = 0;
    bool guarded = false;
    struct FadedGraphic {
        Engine::Graphic* graphic;
        float alpha;  // its own, restored when the fade ends
    };
    std::vector<FadedGraphic> guardFade;
};

}  // namespace Vorlund::Brackwater
