/*
 * Plays parsed scenario steps against a running world and stops at the first one that is not met.
 * Run hands each step to Play, which chooses the work by verb; an empty string back means met, and
 * other text says what was found, to which Run adds the source and line. The code here moves game
 * time only through Frame, so steps that need a reaction run frames themselves. Two things outlive
 * a step: the last fail heard from the signal and the play counts that 'played' audio checks
 * compare with.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

#include "app/HeadlessScreenshot.h"
#include "app/ScenarioLookup.h"
#include "app/ScenarioTap.h"
#include "app/StopRequest.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/visual/Screen.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/FailPanel.h"
#include "game/choices/Selection.h"
#include "game/flow/Config.h"
#include "game/profile/LocalDateTime.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::App {

namespace {

std::string Listed(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}

}  // namespace

bool ScenarioRunner::Run(const Scenario& scenario) {
    // The panel shows a fail's caption, not its code: the code is told by the fail's report.
    auto& fails = Stick::Signals::Get<Brackwater::ShowFailSignal>();
    // Listening begins before the first frame; a fail shown while the game starts would otherwise
    // be missed by expect-fail.
    fails.AddListener(this, &ScenarioRunner::HeardFail);
    // Run returns from several places; the destructor takes the listener off at each, so the
    // signal keeps no pointer to a finished runner.
    struct StopListening {
        Brackwater::ShowFailSignal& fails;
        ScenarioRunner* runner;
        ~StopListening() { fails.RemoveListener(runner, &ScenarioRunner::HeardFail); }
    } stop{fails, this};
    Frame();  // the game's start: its first window opens in the first frame
    for (const ScenarioStep& step : scenario.Steps()) {
        if (StopRequest::Requested()) {
            out_ << scenario.Source() << ":" << step.line << ": stopped before this step\n";
            return false;
        }
        out_ << "scenario " << step.line << ": " << step.text << "\n";
        // Flushed before the step is played, so the log already names the step if the game hangs
        // or crashes in it.
        out_.flush();
        std::string found = Play(step);
        if (!found.empty()) {
            out_ << scenario.Source() << ":" << step.line << ": " << step.text << ": " << found << "\n";
            out_.flush();
            return false;
        }
    }
    out_ << "scenario: " << scenario.Steps().size() << " steps met\n";
    return true;
}

void ScenarioRunner::Frame() {
    world_.Tick(Engine::World::FIXED_STEP);
    ++frames_;
}

// Plays the nearest whole number of frames: a step of 0.02 s would turn 1 s into 50 frames.
// Without the rounding, a quotient a hair above 50 would play a 51st.
void ScenarioRunner::RunSeconds(double seconds) {
    const double frames = std::round(seconds / Engine::World::FIXED_STEP);
    for (double i = 0; i < frames && !StopRequest::Requested(); ++i) Frame();
}

// Words are indexed without a check because ScenarioStep::Parse has already matched their count
// and form to the verb.
std::string ScenarioRunner::Play(const ScenarioStep& step) {
    ScenarioLookup game(world_);
    const std::string& verb = step.verb;
    const auto& w = step.words;
    if (verb == "wait") {
        RunSeconds(step.Number(0));
        return {};
    }
    if (verb == "wait-for") return WaitFor(step);
    if (verb == "press") return Press(w[0]);
    if (verb == "pick") return Pick(static_cast<int>(step.Number(0)));
    if (verb == "tap") {
        Engine::SceneObject* target = world_.Find(w[0]);
        if (!target) return fmt::format("no active object at '{}'", w[0]);
        return Tap(w[0], *target);
    }
    if (verb == "tap-anywhere") {
        // The middle of the screen, for scenes that listen to any press rather than to a thing.
        Engine::Input::Tap({static_cast<float>(Engine::Screen::Width()) * 0.5f,
                            static_cast<float>(Engine::Screen::Height()) * 0.5f});
        Frame();
        return {};
    }
    if (verb == "drag") return Drag(w[0], w[1]);
    // Dispatches the signal and runs no frame, so anything that needs later frames has to be
    // waited for by a following step.
    if (verb == "open") {
        // As a jump tap in a scene leads there: the controller retargets the id and opens it.
        Stick::Signals::Get<Brackwater::GoToTheCase>().Dispatch(w[0]);
        return {};
    }
    if (verb == "expect-window") {
        std::string name = game.WindowName();
        return name == w[0] ? std::string() : fmt::format("the window is '{}'", name);
    }
    if (verb == "expect-popup") {
        std::string name = game.PopupName();
        return name == w[0] ? std::string() : fmt::format("the popup is '{}'", name);
    }
    if (verb == "expect-panel") {
        std::string panel = game.PanelShown();
        return panel == w[0] ? std::string() : fmt::format("the panel shown is '{}'", panel);
    }
    if (verb == "expect-money") {
        int money = Brackwater::UserProfile::GetMoney();
        return money == static_cast<int>(step.Number(0)) ? std::string() : fmt::format("the money is {}", money);
    }
    if (verb == "expect-profile") {
        std::string value;
        if (!ScenarioLookup::StoredValue(w[0], value)) return fmt::format("nothing is stored under '{}'", w[0]);
        return value == step.rest ? std::string() : fmt::format("'{}' holds '{}'", w[0], value);
    }
    if (verb == "expect-text") {
        Engine::SceneObject* object = world_.Find(w[0]);
        Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        if (!text) return fmt::format("no active text at '{}'", w[0]);
        return text->text == step.rest ? std::string() : fmt::format("the text is '{}'", text->text);
    }
    if (verb == "clock") return SetClock(step);
    if (verb == "expect-audio") return ExpectAudio(step);
    if (verb == "expect-fail") return ExpectFail(step);
    if (verb == "seed") {
        Engine::Random::InitState(static_cast<std::uint32_t>(step.Number(0)));
        return {};
    }
    if (verb == "screenshot") {
        return HeadlessScreenshot::Save(world_, w[0]) ? std::string()
                                                      : fmt::format("the screenshot could not be saved to {}", w[0]);
    }
    // Reached by a verb that the parser's FORMS table accepts but no branch above handles: a new
    // verb needs an entry in both.
    return fmt::format("'{}' cannot be played", verb);
}

// The state is checked before each frame and once after the last, so a condition already true
// costs no frame. With a step of 0.02 s, the default 10 s would allow 500 frames and 501 checks.
std::string ScenarioRunner::WaitFor(const ScenarioStep& step) {
    ScenarioLookup game(world_);
    const std::string& kind = step.words[0];
    const std::string& name = step.words[1];
    // Reads the game afresh at each call. An open board answers with the name asked for and a
    // missing one with "none", so boards need their own failure text below.
    auto now = [&]() -> std::string {
        if (kind == "window") return game.WindowName();
        if (kind == "popup") return game.PopupName();
        if (kind == "panel") return game.PanelShown();
        return game.OpenBoard(name) ? name : "none";
    };
    const double timeout = step.words.size() == 3 ? step.Number(2) : DEFAULT_WAIT_FOR_SECONDS;
    const double frames = std::round(timeout / Engine::World::FIXED_STEP);
    for (double i = 0; now() != name; ++i) {
        if (i >= frames || StopRequest::Requested()) {
            return kind == "board" ? fmt::format("no board of '{}' opened within {} s (the window is '{}')", name,
                                                 timeout, game.WindowName())
                                   : fmt::format("after {} s the {} is '{}'", timeout, kind, now());
        }
        Frame();
    }
    return {};
}

// The point is worked out from where the target is now; if it cannot be reached, no input is sent
// and no frame runs.
std::string ScenarioRunner::Tap(const std::string& what, const Engine::SceneObject& target) {
    std::string problem;
    std::optional<Engine::Vector2> point = ScenarioTap::PointFor(world_, target, problem);
    if (!point) return fmt::format("{} cannot be tapped: {}", what, problem);
    Engine::Input::Tap(*point);
    Frame();  // the press and its release are handled at the start of the next frame
    return {};
}

// A finger pressed on FROM's drawn point, moved over a few frames and lifted on TO's, both
// points checked as a tap's are: a drag starts only on what a player could touch.
std::string ScenarioRunner::Drag(const std::string& from, const std::string& to) {
    // Both ends are resolved before the finger goes down, so a bad destination fails the step
    // without leaving a press held. The end point is then fixed: a target that moves during the
    // drag is not followed.
    Engine::SceneObject* source = world_.Find(from);
    if (!source) return fmt::format("no active object at '{}'", from);
    Engine::SceneObject* target = world_.Find(to);
    if (!target) return fmt::format("no active object at '{}'", to);
    std::string problem;
    std::optional<Engine::Vector2> start = ScenarioTap::PointFor(world_, *source, problem);
    if (!start) return fmt::format("{} cannot be dragged: {}", from, problem);
    std::optional<Engine::Vector2> end = ScenarioTap::PointFor(world_, *target, problem);
    if (!end) return fmt::format("{} cannot be dropped on: {}", to, problem);
    Engine::Input::PushPointerDown(*start);
    Frame();
    // With DRAG_FRAMES at 8, a drag from x = 100 to x = 180 moves to 110, 120 and so on up to 180.
    // The cast keeps the fraction; whole-number division would give 0 until the last step.
    for (int step = 1; step <= DRAG_FRAMES; ++step) {
        Engine::Input::PushPointerMove(*start + (*end - *start) * (static_cast<float>(step) / DRAG_FRAMES));
        Frame();
    }
    Engine::Input::PushPointerUp(*end);
    Frame();
    return {};
}

// Only the first button found is tapped; if its point is covered, the step fails without trying
// the next.
std::string ScenarioRunner::Press(const std::string& operation) {
    ScenarioLookup game(world_);
    std::vector<Engine::SceneObject*> buttons = game.ButtonsFor(operation);
    if (buttons.empty())
        return fmt::format("no visible button runs '{}'; the buttons run: {}", operation, Listed(game.Operations()));
    return Tap("the button '" + buttons.front()->name + "'", *buttons.front());
}

// Board and item are looked up before the wait for the input guard, so a missing one fails at
// once. Tap works out the point after the wait, from where the item then is.
std::string ScenarioRunner::Pick(int number) {
    ScenarioLookup game(world_);
    Engine::SceneObject* board = game.OpenBoard();
    if (!board) return fmt::format("no selection board is open (the window is '{}')", game.WindowName());
    std::size_t count = 0;
    Engine::SceneObject* item = game.BoardItem(*board, number, count);
    if (!item) return fmt::format("the board has {} items", count);
    // A player picks once the board takes taps: its input guard runs out first.
    if (const auto* selection = board->GetComponent<Brackwater::Selection>())
        while (!selection->AcceptsItemTaps() && !StopRequest::Requested()) Frame();
    return Tap(fmt::format("item {} ('{}')", number, item->name), *item);
}

// What the audio backend plays now, or started since the last 'played' check, of the sound
// effects or the music; NAME is the clip's name within its folder ("BUTTON_CLICK", "BG_HOME").
std::string ScenarioRunner::ExpectAudio(const ScenarioStep& step) {
    const auto* backend = dynamic_cast<const Engine::NullAudioBackend*>(&Engine::AudioBackend::Current());
    if (!backend) return "the audio backend does not tell what it plays";
    const bool now = step.words[0] == "playing";
    const std::string folder = step.words[1] + "/";
    const std::string& wanted = step.words[2];
    std::vector<std::string> names;
    if (now) {
        for (const std::string& clip : backend->PlayingClips())
            if (clip.starts_with(folder)) names.push_back(clip.substr(folder.size()));
    } else {
        // A clip not seen before counts as 0 in heard_, so the first check reaches back to the
        // start. A count of 3 against a heard 2 lists the clip, once however often it played.
        for (const auto& [clip, count] : backend->PlayCounts())
            if (clip.starts_with(folder) && count > heard_[clip]) names.push_back(clip.substr(folder.size()));
        // Stored after the list is built, or nothing would look new. Only the checked folder moves
        // on, so a sound check leaves music plays for a later music check, whether or not this one
        // is met.
        for (const auto& [clip, count] : backend->PlayCounts())
            if (clip.starts_with(folder)) heard_[clip] = count;
    }
    const bool met = wanted == "none" ? names.empty() : std::find(names.begin(), names.end(), wanted) != names.end();
    if (met) return {};
    return fmt::format("the {} {} {}", step.words[1], now ? "playing is" : "played since the last check is",
                       Listed(names));
}

void ScenarioRunner::HeardFail(const std::string& failInfo) { lastFail_ = failInfo; }

// The fail panel is up for a fail with this code, and shows this caption (none when empty).
std::string ScenarioRunner::ExpectFail(const ScenarioStep& step) {
    ScenarioLookup game(world_);
    const std::vector<Engine::Component*> panels = game.OfType("FailPanel");
    if (panels.empty()) return fmt::format("the panel shown is '{}'", game.PanelShown());
    // Case id, code, caption and reward, joined by the divider.
    const std::size_t code = lastFail_.find(Brackwater::Config::DEVIDER);
    // A missing first divider makes end npos too, so one test covers both cases. If the divider
    // were "|", "C1|7|Late|0" would give code 2 and end 4, hence case "C1" and shown "7".
    const std::size_t end =
        code == std::string::npos ? code : lastFail_.find(Brackwater::Config::DEVIDER, code + 1);
    if (end == std::string::npos) return fmt::format("the fail panel shows no reported fail ('{}')", lastFail_);
    const std::string caseId = lastFail_.substr(0, code);
    const std::string shown = lastFail_.substr(code + 1, end - code - 1);
    if (shown != step.words[0]) return fmt::format("the fail shown is '{}' of {}", shown, caseId);
    // The caption comes from the panel itself, not from the reported info, so the check covers
    // what is displayed; a missing text object counts as an empty caption.
    const Engine::Text* caption = static_cast<Brackwater::FailPanel*>(panels.front())->captionText.Get();
    const std::string text = caption ? caption->text : std::string();
    return text == step.rest ? std::string() : fmt::format("the fail '{}' of {} reads '{}'", shown, caseId, text);
}

// The scan's result is not checked because the parse has already matched the format and ranges.
// "%d" reads decimal, so "08" is 8.
std::string ScenarioRunner::SetClock(const ScenarioStep& step) {
    Brackwater::LocalDateTime::Fields f;
    std::string both = step.words[0] + " " + step.words[1];
    std::sscanf(both.c_str(), "%d-%d-%d %d:%d:%d", &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second);
    clock_.Set(Brackwater::LocalDateTime::FromFields(f).Seconds());
    return {};
}

}  // namespace Vorlund::App
