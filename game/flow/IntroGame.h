#pragma once
#include "game/flow/TypedPages.h"

namespace Vorlund::Brackwater {

// The character introduction of the very first run: its pages typed out, then home.
class IntroGame final : public TypedPages {
public:
    // Stops the typing, clicks and goes home.
    void GoHome();

    void Start() override;
    void Bind(Engine::Binder& b) override;

protected:
    std::span<const std::string> Pages() const override;
    void End() override { GoHome(); }
};

}  // namespace Vorlund::Brackwater
