#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Rigidbody2D;
}

namespace Vorlund::Brackwater {

class Case35Controller;

// The platform level's floor: from the moment it appears it makes the hero jump at fixed
// intervals (the player's taps do not), and kills him when his 40 seconds are up.
class MarioFloor final : public Engine::Component {
public:
    static constexpr float FORCED_DEATH = 40.0f;
    static constexpr float JUMP_IMPULSE = 7.0f;

    Engine::Ref<Engine::Rigidbody2D> stickRigidBody;
    Engine::Ref<Case35Controller> case35;
    // Seconds before each jump, each after the previous one.
    std::array<float, 9> clickTimes{8.9f, 2.5f, 2.5f, 3.4f, 3.3f, 2.4f, 2.4f, 2.0f, 3.3f};

    void RemoveCollider();
    bool IsJumping() const { return isJumping; }

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Engine::Routine Jumps();
    void Jump();
    void ForcedDeath();

    bool isJumping = false;
};

}  // namespace Vorlund::Brackwater
