#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Image;
class Text;
}

namespace Vorlund::Brackwater {

class Case;
class Selection;

// One item card of a selection board: an action the hero could take. Tapping it chooses
// it; after an optional interstitial the case goes on to the item's case.
class ItemSelection final : public Engine::Component {
public:
    static constexpr float LONG_PRESS_TIME = 0.3f;
    // The bound operation the delayed leave calls.
    static constexpr const char* NAVIGATE_NEXT = "NavigateNext";

    int32_t itemIndex = 1;
    Engine::Ref<Case> caseCom;        // found above the card when the template leaves it out
    Engine::Ref<Selection> selection;  // likewise
    int32_t price = 0;
    std::string itemName;
    std::string description;
    float delay = 0.5f;
    Engine::Ref<Engine::SceneObject> lastAction;
    Engine::Ref<Engine::Image> frameImage;
    std::string useSprite;
    bool isTrueWay = false;
    Engine::Ref<Engine::SceneObject> markObject;
    // What picking the card led to before: a red "FAILED" stamp, or a green tick for a pick that led on.
    Engine::Ref<Engine::SceneObject> stampObject, tickObject;
    int32_t lineIndex = 0;
    float scaleSize = 0.3f;
    float scaleTime = 0.8f;
    int randomTimeInterval = 6;
    bool addedInterstitialHandle = false;
    bool pressed = false;

    // The card's picture and label; `sprite` and `itemName` fill them when set.
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Text> label;
    std::string sprite;

    // The card's tap: choose the item.
    void DisplayBoard();
    // Leave through the item: its last action, the board hidden, the pick logged, then the
    // next case after `delay`.
    void GoToNextCase();
    void RunShaking();
    // Marks a right item in the profile and shows its mark; false when it was marked already.
    bool UpdateItemMark();
    void UpdateItemView();
    void SetLockVisibility(bool purchased);
    // The hint mark and the stamp or tick of earlier picks.
    void UpdateItemMarkView();
    const std::string& GetSprite() const;
    int32_t GetItemId() const { return itemIndex; }
    bool IsTrueWay() const { return isTrueWay; }
    bool IsPurchased() const;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void FindOwners();
    bool IsInterstitialDue();
    void OnInterstitialDone();
    void StopListeningForInterstitial();
    void OnItemPurchase(const std::string& itemKey);
    void NavigateNext();
    Engine::Routine LongPress();

    Engine::Vector3 restScale{1, 1, 1};
    bool shaking = false;
    bool leaving = false;  // one leave per showing, whatever arrives twice
};

}  // namespace Vorlund::Brackwater
