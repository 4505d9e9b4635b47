#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

class Case35Controller;

// One of the turtle's bullets: touching the hero kills him.
class Bullet final : public Engine::Component {
public:
    Case35Controller* case35 = nullptr;  // set by the controller that fired it

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Vorlund::Brackwater
