/*
 * Opens real window templates without the game's controller and records the signals they send. A
 * test calls Open, taps elements by path with Tap, and then looks at the window or at the lines
 * FlowSignals has collected. Both calls run one frame, so their effects can be checked straight
 * away. Lines pile up in order until a test clears them.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Graphic.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater::Testing {

// What the windows around the story tell the rest of the game, as "Name" or "Name(payload)".
class FlowSignals {
public:
    // The signals keep this object's address, so it must stop listening before it dies. Copying is
    // deleted because a copy would unregister listeners it had not added.
    FlowSignals() { Listen(true); }
    ~FlowSignals() { Listen(false); }
    FlowSignals(const FlowSignals&) = delete;
    FlowSignals& operator=(const FlowSignals&) = delete;

    std::vector<std::string> lines;
    // Shares ownership of the last slot payload, so a test can still read it after the dispatch
    // has ended; null until the slot signal is heard.
    std::shared_ptr<const SlotProperty> slotProperty;

    // Compares the whole line with its payload: "ChangeMoneySignal(5)" does not match
    // "ChangeMoneySignal(50)".
    bool Heard(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

private:
    // Adding and removing go through one list in Listen, so a signal hooked there is also
    // unhooked. A new signal needs a line in that list and a method that records it.
    template <typename S, typename M>
    void Hook(bool add, M method) {
        if (add)
            Stick::Signals::Get<S>().AddListener(this, method);
        else
            Stick::Signals::Get<S>().RemoveListener(this, method);
    }
    void Listen(bool add) {
        Hook<HomeSignal>(add, &FlowSignals::Home);
        Hook<FirstCaseSignal>(add, &FlowSignals::FirstCase);
        Hook<OpenMapForIntro>(add, &FlowSignals::MapForIntro);
        Hook<StopSound>(add, &FlowSignals::Stop);
        Hook<PlaySoundLoop>(add, &FlowSignals::Loop);
        Hook<PlaySoundAdditional>(add, &FlowSignals::Click);
        Hook<HideCoinSignal>(add, &FlowSignals::HideCoin);
        Hook<ShowCoinSignal>(add, &FlowSignals::ShowCoin);
        Hook<ScaleTheHeart>(add, &FlowSignals::Heart);
        Hook<ChangeMoneySignal>(add, &FlowSignals::Money);
        Hook<OpenSlotCaseWithProperty>(add, &FlowSignals::Slot);
    }
    void Home() { lines.push_back("HomeSignal"); }
    void FirstCase() { lines.push_back("FirstCaseSignal"); }
    void MapForIntro() { lines.push_back("OpenMapForIntro"); }
    void Stop() { lines.push_back("StopSound"); }
    // The sound is written as its enum number, so a test has to build the expected line with the
    // same cast.
    void Loop(SOUND_TYPE type) { lines.push_back("PlaySoundLoop(" + std::to_string(static_cast<int>(type)) + ")"); }
    void Click(SOUND_TYPE type) { lines.push_back("PlaySoundAdditional(" + std::to_string(static_cast<int>(type)) + ")"); }
    void HideCoin() { lines.push_back("HideCoinSignal"); }
    void ShowCoin() { lines.push_back("ShowCoinSignal"); }
    void Heart() { lines.push_back("ScaleTheHeart"); }
    void Money(int32_t money) { lines.push_back("ChangeMoneySignal(" + std::to_string(money) + ")"); }
    void Slot(const std::shared_ptr<const SlotProperty>& property) {
        lines.push_back("OpenSlotCaseWithProperty");
        slotProperty = property;
    }
};

// The real window templates, headless, over a fresh profile and no root controller.
class IntroFixture : public ::testing::Test {
protected:
    // The body runs after the members are built, so the store is installed when the world already
    // exists but before a window opens.
    IntroFixture() {
        Engine::Prefs::Install(&store);
        recorder.Install();
    }
    ~IntroFixture() override { Engine::Prefs::Install(nullptr); }

    // The frame lets the new window start, which for a typed page already shows one character.
    // Callers check the result for null.
    Engine::SceneObject* Open(const std::string& name) {
        Stick::Navigator::OpenWindow(name);
        headless.Frame();
        return Stick::Navigator::CurrentWindow();
    }
    // Taps the middle of an interface element of the current window.
    void Tap(const std::string& path) {
        // Looked up on each tap, because an earlier tap may have changed the window. The target
        // needs a Graphic, whose screen rectangle gives the point; the tap goes to that point and
        // not to the object itself. A failed ASSERT ends Tap but not the test.
        Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        ASSERT_NE(window, nullptr);
        Engine::SceneObject* target = window->Find(path);
        ASSERT_NE(target, nullptr) << path;
        Engine::Input::Tap(target->GetComponent<Engine::Graphic>()->ScreenRect().Center());
        headless.Frame();
    }

    Engine::KeyValueStore store;
    Vorlund::Testing::AnalyticsRecorder recorder;
    Vorlund::Testing::HeadlessWorld headless;
    Vorlund::Testing::LogCapture log;
    // Declared last and so destroyed first: it stops listening before the world and its windows
    // go.
    FlowSignals heard;
};

}  // namespace Vorlund::Brackwater::Testing
