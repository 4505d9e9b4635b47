/*
 * Checks a hint button that reveals a prepared text after a rewarded video and can open that text
 * in a translation page. The fixture builds a small scene by hand, with the hint and the button as
 * siblings under one quiz object, and links them before the first frame runs. Videos end when the
 * test says so, logged ad places and opened addresses are collected in vectors, and the global
 * setting and launcher are put back on teardown.
 */
#include "game/economy/QuizHintButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

// A quiz's hint button on its own: the prepared hint beside it, videos from a scripted
// service, the browser replaced by a recorder.
class QuizHintButtonTest : public ::testing::Test {
protected:
    QuizHintButtonTest() {
        Engine::SceneObject* quiz = headless.world().CreateObject("Quiz");
        hint = headless.world().CreateObject("Hint", quiz);
        text = hint->AddComponent<Engine::Text>();
        text->text = "Shoot the police on the left first";
        button = headless.world().CreateObject("HintButton", quiz)->AddComponent<QuizHintButton>();
        button->hintObject = hint;
        button->hintText = text;
        headless.Frame();
        Signals::Get<LogAdPlace>().AddListener(this, &QuizHintButtonTest::Place);
        Engine::Settings::Set(QuizHintButton::TRANSLATION_ADDRESS_SETTING, "https://translate.example/");
        // The launcher is global and captures `this`, so the destructor must clear it before the
        // fixture goes. The address is taken from the last argument of the command.
        Engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    ~QuizHintButtonTest() override {
        Engine::UrlOpener::SetLauncher({});
        Engine::Settings::Set(QuizHintButton::TRANSLATION_ADDRESS_SETTING, shippedAddress);
        Signals::Get<LogAdPlace>().RemoveListener(this, &QuizHintButtonTest::Place);
    }
    void Place(Analytics::AD_PLACE place) { places.push_back(place); }

    // Read by the member initializer, which runs before the constructor body overwrites the
    // setting; this is the value the destructor restores. `headless` is declared after `ads`, so
    // the world is torn down first, while the ad service still exists.
    const std::string shippedAddress = Engine::Settings::Get(QuizHintButton::TRANSLATION_ADDRESS_SETTING);
    Testing::ScriptedAdService ads;
    Testing::HeadlessWorld headless;
    Engine::SceneObject* hint = nullptr;
    Engine::Text* text = nullptr;
    QuizHintButton* button = nullptr;
    std::vector<Analytics::AD_PLACE> places;
    std::vector<std::string> opened;
};

TEST_F(QuizHintButtonTest, TheHintShowsOnlyAfterAWatchedVideoUntilAScriptHidesIt) {
    EXPECT_FALSE(hint->ActiveSelf()) << "hidden at first";
    struct Case {
        const char* what;
        bool available;
        bool watched;
        bool logged;
    };
    const Case cases[] = {
        {"no video to show", false, false, false},
        {"video skipped", true, false, true},
        {"video watched", true, true, true},
    };
    // The order matters: the hint stays hidden through the first two cases, and the third leaves
    // it visible for the hide signal below. With no video available nothing is showing, so neither
    // ending is played and no ad place is logged.
    for (const Case& c : cases) {
        places.clear();
        ads.SetRewardedVideoAvailable(c.available);
        button->ShowAdForHint();
        if (c.watched) ads.CompleteShown();
        else if (ads.Showing()) ads.CloseShown();
        EXPECT_EQ(hint->ActiveSelf(), c.watched) << c.what;
        EXPECT_EQ(places.size(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_EQ(places[0], Analytics::AD_PLACE::QUIZ_HINT) << c.what;
        }
    }
    Signals::Get<HideQuizHintSignal>().Dispatch();
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(QuizHintButtonTest, TranslateOpensThePageWithTheWholeTextEncoded) {
    text->text = "Tap & hold: 2+2=4? #1 100%";
    button->Translate();
    // The text sits inside the fragment as one parameter, so a raw & would end it early. Each &
    // becomes %26, + becomes %2B and the percent sign itself becomes %25.
    EXPECT_EQ(opened, std::vector<std::string>{"https://translate.example/#view=home&op=translate&sl=en&tl=pt&text="
                                               "Tap%20%26%20hold%3A%202%2B2%3D4%3F%20%231%20100%25"});
}

TEST_F(QuizHintButtonTest, AButtonGoneHearsNoMoreRewards) {
    // Only the button's object is destroyed; the hint is its sibling and survives, so its state
    // can still be checked after the late reward and the hide signal.
    Engine::Destroy(&button->Owner());
    headless.Frame();
    ads.Reward("QuizHintReward");
    Signals::Get<HideQuizHintSignal>().Dispatch();
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
}  // namespace Vorlund::Brackwater
