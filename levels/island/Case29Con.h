#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class Camera;
}

namespace Vorlund::Brackwater {

// The natives take him for their god: they pray, and the camera rises and widens until the
// whole temple that will keep his "holy" soul is in view.
class Case29Con final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float PRAY_TIME = 3.0f;
    static constexpr float RISE_TIME = 5.5f;
    static constexpr std::string_view FAIL_CODE = "holy";
    static constexpr std::string_view CAPTION = "CASE29_CAPTION";

    Engine::Ref<Engine::Camera> stickCamera;
    float speed = 0.02f;  // per frame, up and (times the aspect) to the left

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(CAPTION)));
    }
    void OnDestroy() override;

private:
    Engine::Routine Rise();

    float aspect = 1;
    float orthographicSize = 0;
};

}  // namespace Vorlund::Brackwater
