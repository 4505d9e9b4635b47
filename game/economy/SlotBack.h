#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The slot window's background: a tap on it leaves the machine, once no spin is running.
class SlotBack final : public Engine::Component {
public:
    void Close();
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
