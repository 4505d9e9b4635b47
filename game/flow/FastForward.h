#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Stick {
class CaseData;
}

namespace Vorlund::Brackwater {

class Case;

// The "▶▶" of the game scene: while a case the player has seen to its outcome before plays,
// a tap runs the world three steps a frame until the case's board, fail or success (or the
// next case) comes; a second tap goes back to normal speed. Only time changes: the scene plays
// the very steps it plays at 1x. Every case played to its outcome is marked seen here.
// Holding the screen speeds up too, for as long as it is held, but only a press that is
// nobody's input: one that went down on no button and no collider, that no script read,
// and that stayed still for HOLD_TIME. A tap is never a hold, and a hold never a scene's press.
// Also shows the clock icon while relaxed timing is on.
class FastForward final : public Engine::Component {
public:
    static constexpr float HOLD_TIME = 0.4f;   // seconds a still press takes to count as a hold
    static constexpr float HOLD_SLOP = 0.03f;  // of the screen's width: a press sliding further is no hold

    Engine::Ref<Engine::SceneObject> button;     // the ▶▶ button
    Engine::Ref<Engine::SceneObject> highlight;  // lit on the button while sped up
    Engine::Ref<Engine::SceneObject> clockIcon;  // relaxed timing is on

    // The button's tap.
    void Toggle();
    bool IsEngaged() const { return engaged; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(Case* window);
    void Settle();
    void SetEngaged(bool on);
    void FollowHold();
    void OnBoardShown(const std::string& shownCaseId);
    void OnFail(const std::string& info);
    void OnSuccess(const std::string& caseId);
    void OnSwitch(const std::shared_ptr<const Stick::CaseData>& request);

    Engine::Ref<Case> watched;
    std::string caseId;
    bool seen = false;     // seen before this showing: the button is offered
    // The switches, read as the case shows (they live on Home): not from the store every step.
    bool fastForwardOn = false;
    bool relaxedTimingOn = false;
    bool settled = true;   // the outcome came (or no case shows)
    bool engaged = false;
    bool listening = false;
    bool held = false;            // engaged by the hold under way
    std::uint64_t holdPress = 0;  // the press looked at for a hold
    bool holdCandidate = false;   // that press is still and nobody's
    double holdFrom = 0;
};

}  // namespace Vorlund::Brackwater
