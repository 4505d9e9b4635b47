#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The slot window's background: a tap on it leaves the machine at any time.
class SlotBack final : public Engine::Component {
public:
    void Close();
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
