/*
 * Puts the configured reward for one video into the bound label each time the button is enabled;
 * without a label it does nothing.
 */
#include "game/choices/VideoSelectButton.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Text.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(VideoSelectButton);

void VideoSelectButton::Bind(Engine::Binder& b) { b.Field("text", text); }

void VideoSelectButton::OnEnable() {
    if (text) text->text = std::to_string(Config::WATCH_VIDEO_REWARD);
}

}  // namespace Vorlund::Brackwater
