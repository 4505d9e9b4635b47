/*
 * Keeps a prepared hint hidden until a rewarded video pays out, and opens the hint's text in a
 * translation page. ShowAdForHint only asks for the video; the reveal comes later, when the ad
 * manager raises OnQuizHintReward and that leads to ShowHint. HideQuizHintSignal hides the hint
 * again.
 */
#include "game/economy/QuizHintButton.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "services/ads/IronSourceAdManager.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(QuizHintButton);

void QuizHintButton::Bind(Engine::Binder& b) {
    b.Field("hintObject", hintObject);
    b.Field("hintText", hintText);
    b.Method("ShowAdForHint", &QuizHintButton::ShowAdForHint);
    b.Method("ShowHint", &QuizHintButton::ShowHint);
    b.Method("Translate", &QuizHintButton::Translate);
}

void QuizHintButton::Start() {
    HideHint();
    Signals::Get<HideQuizHintSignal>().AddListener(this, &QuizHintButton::HideHint);
    Ads::IronSourceAdManager::Instance().OnQuizHintReward.AddListener(this, &QuizHintButton::OnQuizHintReward);
}

void QuizHintButton::OnDestroy() {
    Signals::Get<HideQuizHintSignal>().RemoveListener(this, &QuizHintButton::HideHint);
    Ads::IronSourceAdManager::Instance().OnQuizHintReward.RemoveListener(this, &QuizHintButton::OnQuizHintReward);
}

std::string QuizHintButton::TranslationAddress(std::string_view text) {
    // The fragment ends in "text=", so the encoded text has to come last. Without the encoding, an
    // "&" inside the hint would cut the text short.
    return Engine::Settings::Get(TRANSLATION_ADDRESS_SETTING) + std::string(TRANSLATION_FRAGMENT) +
           Engine::UrlOpener::EncodeComponent(text);
}

void QuizHintButton::ShowAdForHint() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // The ad place is logged only when the manager reports that the video was shown.
    if (Ads::IronSourceAdManager::Instance().ShowRewardedAdForQuizHint())
        Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::QUIZ_HINT);
}

void QuizHintButton::OnQuizHintReward(const Ads::AdPlacement&) { ShowHint(); }

void QuizHintButton::ShowHint() {
    if (hintObject) hintObject->SetActive(true);
}

void QuizHintButton::HideHint() {
    if (hintObject) hintObject->SetActive(false);
}

void QuizHintButton::Translate() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // Without a text object the page still opens, with nothing to translate.
    Engine::UrlOpener::Open(TranslationAddress(hintText ? hintText->text : std::string()));
}

}  // namespace Vorlund::Brackwater
