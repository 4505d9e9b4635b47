#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

// Shows the price of a retry on the fail panel's retry button.
class RetryButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> priceText;

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
};

}  // namespace Vorlund::Brackwater
