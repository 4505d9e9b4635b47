#include "game/choices/RetryButton.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Text.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RetryButton);

void RetryButton::Bind(Engine::Binder& b) { b.Field("priceText", priceText); }

void RetryButton::OnEnable() {
    if (priceText) priceText->text = std::to_string(Config::RESTART_PRICE);
}

}  // namespace Vorlund::Brackwater
