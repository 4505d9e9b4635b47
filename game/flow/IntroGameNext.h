#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// A tap-through of steps (one scene object each); a tap on the last one goes home.
class IntroGameNext final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> steps;
    int32_t stepIndex = 0;

    void Next();

    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;

private:
    void ShowStep(int32_t index, bool shown);
};

}  // namespace Vorlund::Brackwater
