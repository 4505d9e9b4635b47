#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

// A quiz's hint button: a rewarded video reveals the prepared hint, a level script hides it
// again (HideQuizHintSignal), and the hint's text can be opened in an outside translation page.
class QuizHintButton final : public Engine::Component {
public:
    static constexpr const char* TRANSLATION_ADDRESS_SETTING = "translationAddress";
    static constexpr std::string_view TRANSLATION_FRAGMENT = "#view=home&op=translate&sl=en&tl=pt&text=";

    Engine::Ref<Engine::SceneObject> hintObject;  // the prepared hint, hidden until a video is watched
    Engine::Ref<Engine::Text> hintText;

    // The translation page for `text` (English to Portuguese), the text encoded whole.
    static std::string TranslationAddress(std::string_view text);

    void ShowAdForHint();
    void ShowHint();
    void Translate();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideHint();
    void OnQuizHintReward(const Ads::AdPlacement& placement);
};

}  // namespace Vorlund::Brackwater
