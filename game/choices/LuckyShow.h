#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The lucky object: when it shows it shakes, then hides itself.
class LuckyShow final : public Engine::Component {
public:
    static constexpr float SHOW_TIME = 1.5f;
    static constexpr float SHAKE_STRENGTH = 90.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    void OnEnable() override;

private:
    Engine::Routine HideLater();
};

}  // namespace Vorlund::Brackwater
