#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/IVorLastAction.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

class PoliceController;
class StickController;

// The two shots the hero may choose; an item's number less one.
enum class BULLET_TYPE : int32_t { BUBBLE = 0, SMOKE = 1 };

// The shot case: the hero walks in, a policeman raises his gun, and the player has three
// seconds to tap the hero for the weapons board. The chosen shot plays here, in the window,
// and ends the case itself.
class BubbeController final : public Engine::Component, public IVorLastAction, public ILevelOutcomes {
public:
    static constexpr const char* POLICE_SHOT = "pol";
    static constexpr const char* SMOKE_DIE = "smk";
    static constexpr float REACTION_TIME = 3.0f;  // the player's time to tap once the gun is up

    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> prisoner;
    Engine::Ref<Engine::SceneObject> police;
    std::string smokeBulletEffect;  // template; none: no smoke cloud
    Engine::Ref<Engine::SceneObject> stickCamera;
    Engine::Ref<Engine::SceneObject> selectionObject;
    Engine::Ref<Engine::SceneObject> storeObject;

    // The stickman was tapped while unlocked.
    void ShowSelection();
    void HideSelection();
    void ExecuteAction(int32_t type) override;
    void ShowBubbleSound();
    void ShowSmokeSound();
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Next(0));
        out.push_back(LevelOutcome::Fail(POLICE_SHOT, "CASE1_CAPTION"));
        out.push_back(LevelOutcome::Fail(SMOKE_DIE, "CASE5_CAPTION"));
    }

    bool IsPoliceShot() const { return isPoliceShot; }

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;

private:
    Engine::Routine WalkIn();
    Engine::Routine PoliceShot();
    Engine::Routine BubbleShot();
    Engine::Routine SmokeShot();
    void CameraTo(Engine::Vector3 position);
    Engine::Routine SmokeCloud();

    PoliceController* policeCom = nullptr;
    StickController* stickCom = nullptr;
    Engine::Vector3 camPos1{}, camPos2{};
    bool isFirstTime = false;
    bool isShowSelection = false;
    bool isPoliceShot = false;
};

}  // namespace Vorlund::Brackwater
