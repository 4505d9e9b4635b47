#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// A hidden lucky spot: every tap shows its sign; the profile counts the spot once.
class LuckySpotDetect : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> luckyObject;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

protected:
    explicit LuckySpotDetect(LUCKY_NUMBER spot) : spot(spot) {}

private:
    LUCKY_NUMBER spot;
};

}  // namespace Vorlund::Brackwater
