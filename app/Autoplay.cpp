#include "app/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "app/AutoplayReact.h"
#include "app/ScenarioLookup.h"
#include "app/ScenarioTap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/UrlOpener.h"
#include "engine/visual/Screen.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/IVorEvent.h"
#include "framework/signals/Signals.h"
#include "framework/types/GameEnums.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::App {

namespace {

// Buttons a bot must not press: the reset wipes the player's progress.
bool Allowed(const std::string& operation) {
    // The rap sheet only looks back at the story: the bot's paths stay as they were without it.
    for (const char* banned : {"Reset", "Quit", "RapSheet"})
        if (operation.find(banned) != std::string::npos) return false;
    return true;
}

// Case windows are named by their case id: "C7", "0.2.0".
bool IsCase(const std::string& window) { return window.rfind('C', 0) == 0 || window.rfind('0', 0) == 0; }

std::size_t CountObjects(const Engine::SceneObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

// Counts the error lines the game logs while the player plays, passing every line on.
struct Autoplay::Counter final : Engine::ILogHandler {
    Counter(Autoplay& player) : player(player), previous(Engine::Logger::Handler()) { Engine::Logger::SetHandler(this); }
    ~Counter() override { Engine::Logger::SetHandler(&previous); }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    void LogFormat(Engine::LogType type, const Engine::Object* context, fmt::string_view format,
                   fmt::format_args args) override {
        if (type == Engine::LogType::Error || type == Engine::LogType::Assert || type == Engine::LogType::Exception) {
            ++errors;
            player.out_ << "autoplay: error in " << player.window_ << ": " << fmt::vformat(format, args) << "\n";
        }
        previous.LogFormat(type, context, format, args);
    }
    void LogException(const std::exception& exception, const Engine::Object* context) override {
        ++errors;
        player.out_ << "autoplay: error in " << player.window_ << ": " << exception.what() << "\n";
        previous.LogException(exception, context);
    }
    void Fail(const std::string& info) {
        ++player.fails_[info.substr(0, info.find('_', info.find('_') + 1))];
        player.failedSincePick_ = true;
    }
    void Success(const std::string&) {
        ++player.successes_;
        player.ledOn_.insert(player.board_ + "|" + player.way_);
    }

    Autoplay& player;
    Engine::ILogHandler& previous;
    int errors = 0;
};

Autoplay::Autoplay(Engine::World& world, std::ostream& out, std::uint32_t seed)
    : world_(world),
      out_(out),
      dice_(seed),
      counter_(std::make_unique<Counter>(*this)),
      react_(std::make_unique<AutoplayReact>(world, dice_.Roller(AutoplayDice::Kind::Watch))),
      quizRoll_(dice_.Roller(AutoplayDice::Kind::Quiz)) {
    Stick::Signals::Get<Brackwater::ShowFailSignal>().AddListener(counter_.get(), &Counter::Fail);
    Stick::Signals::Get<Brackwater::ShowSuccessSignal>().AddListener(counter_.get(), &Counter::Success);
    // The store and translation buttons would start a browser: the bot only counts them.
    Engine::UrlOpener::SetLauncher([this](const std::vector<std::string>&) {
        ++addressesOpened_;
        return true;
    });
}

Autoplay::~Autoplay() {
    Engine::UrlOpener::SetLauncher({});
    Stick::Signals::Get<Brackwater::ShowFailSignal>().RemoveListener(counter_.get(), &Counter::Fail);
    Stick::Signals::Get<Brackwater::ShowSuccessSignal>().RemoveListener(counter_.get(), &Counter::Success);
}

bool Autoplay::Run(std::uint64_t choices) {
    const auto started = std::chrono::steady_clock::now();
    // The bot taps at machine speed and makes no stray taps: the board's guard is off for it;
    // and it plays every scene at the pace a first visit has, so its seeds keep their paths.
    Brackwater::PlayOptions::SetInputGuard(false);
    Brackwater::PlayOptions::SetFastForward(false);
    Frame();
    while (choices_ < choices) {
        const AutoplayReact::Move move = react_->Watch(IsCase(window_));
        if (move.press) {
            Engine::Input::Tap(*move.press);
            ++choices_;
        }
        if (!move.holds && world_.Time() >= nextActionAt_) {
            Act();
            // A quiz is played with quick taps (six guards in two seconds); a scene is watched.
            const bool quiz = ScenarioLookup(world_).PopupName() != "none" || quizPlayer_.Playing();
            const double pace = dice_.Uniform(AutoplayDice::Kind::Pace);
            nextActionAt_ = world_.Time() + (quiz ? 0.05 + pace * 0.25 : 0.2 + pace * 1.8);
        }
        Frame();
        if (world_.Time() - windowSince_ > (window_ == "none" ? DEAD_END_SECONDS : STUCK_SECONDS)) {
            out_ << "autoplay: stuck in " << window_ << ", going home\n";
            ++(window_ == "none" ? deadEnds_ : stuck_);
            windowSince_ = world_.Time();
            Stick::Signals::Get<Brackwater::HomeSignal>().Dispatch();
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Summary();
    out_ << fmt::format("autoplay: {:.0f} s of game time in {:.2f} s, {:.0f} times real time\n", world_.Time(), wall,
                        world_.Time() / std::max(wall, 1e-6));
    return counter_->errors == 0 && leaks_.empty();
}

void Autoplay::Frame() {
    world_.Tick(Engine::World::FIXED_STEP);
    ++frames_;
    Engine::BackgroundWork::RunIdle(std::chrono::microseconds::max());
    const std::string name = ScenarioLookup(world_).WindowName();
    if (checkPending_) {
        checkPending_ = false;
        CheckBaseline(name);
    }
    // A retry opens the same case again: a new window of the same name.
    const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
    if (name != window_ || window != windowObject_) {
        windowObject_ = window;
        WindowChanged(name);
    }
}

void Autoplay::WindowChanged(const std::string& name) {
    from_ = window_;
    window_ = name;
    windowSince_ = world_.Time();
    ++visits_;
    // A window never entered before is news for the way last taken at each place on this trip.
    if (cases_.insert(name).second)
        for (const auto& [place, way] : trip_) fruitful_.insert(place + "|" + way);
    if (name == "Home") trip_.clear();
    out_ << "autoplay: " << visits_ << " " << name << "\n";
    checkPending_ = true;  // once the window left behind is freed, at the end of this frame
}

// The same window opened again must find the same listeners and as many scene objects as the
// first time; a popup or a result panel over it changes both, so those moments are skipped.
void Autoplay::CheckBaseline(const std::string& name) {
    ScenarioLookup game(world_);
    // A popup, a result panel or a board over it changes both (a press in the first frame may
    // already have brought the board), so those moments are skipped.
    if (game.PopupName() != "none" || game.PanelShown() != "none" || game.OpenBoard()) return;
    Baseline now;
    for (const Stick::IVorEvent* signal : Stick::IVorEvent::All()) now.listeners.push_back(signal->ListenerCount());
    // The window's own objects: the game scene's coins and toasts come and go.
    if (const Engine::SceneObject* window = Stick::Navigator::CurrentWindow()) now.objects = CountObjects(*window);
    // Keyed by the way in: a retry or the map opens a case with more of its board shown.
    auto [it, first] = baselines_.emplace(from_ + " -> " + name, now);
    if (first) return;
    Baseline& before = it->second;
    const auto signals = Stick::IVorEvent::All();
    before.listeners.resize(now.listeners.size(), 0);  // signals first made since then had none
    for (std::size_t i = 0; i < now.listeners.size(); ++i)
        if (now.listeners[i] != before.listeners[i] && leaks_.size() < 20)
            leaks_.push_back(fmt::format("{}: {} has {} listeners, {} the first time", name, signals[i]->Name(),
                                         now.listeners[i], before.listeners[i]));
    if (now.objects != before.objects && leaks_.size() < 20)
        leaks_.push_back(fmt::format("{}: {} scene objects, {} the first time", name, now.objects, before.objects));
}

void Autoplay::Act() {
    ScenarioLookup game(world_);
    std::vector<std::string> operations = game.Operations();
    std::erase_if(operations, [](const std::string& op) { return !Allowed(op); });
    const std::string panel = game.PanelShown();
    if (panel == "fail") {
        std::vector<std::string> retry, elsewhere;
        for (const auto& op : operations)
            (op.find("TryAgain") != std::string::npos ? retry : elsewhere).push_back(op);
        // A retry goes back to the board last picked from: once each of its ways has been seen
        // to end in a fail, a player checking the story mostly goes elsewhere.
        const double chance = AtDeadEnd() ? RETRY_DEAD_END : RETRY;
        if (!retry.empty() && dice_.Uniform(AutoplayDice::Kind::Leave) < chance && PressOne(retry)) return;
        if (!PressOne(elsewhere)) PressOne(retry);
        return;
    }
    if (panel == "success") {
        PressOne(operations);
        return;
    }
    // The quizzes and mechanics a random finger cannot win are played by their own rules.
    Engine::SceneObject* scene = game.TopPopup();
    if (!scene) scene = Stick::Navigator::CurrentWindow();
    if (const auto move = quizPlayer_.Next(scene, quizRoll_)) {
        Perform(*move);
        return;
    }
    if (Engine::SceneObject* board = game.OpenBoard(); board && game.PopupName() == "none") {
        std::size_t count = 0;
        game.BoardItem(*board, 1, count);
        if (count > 0 && dice_.Uniform(AutoplayDice::Kind::Board) < 0.9) {
            std::vector<std::string> items;
            for (std::size_t i = 1; i <= count; ++i) items.push_back("item " + std::to_string(i));
            const int number = static_cast<int>(TakeBoardWay(std::move(items))) + 1;
            if (Engine::SceneObject* item = game.BoardItem(*board, number, count))
                if (TapAny({item})) return;
        }
        PressOne(operations);
        return;
    }
    const std::vector<Engine::SceneObject*> touchable = TouchableInScene();
    constexpr auto TAP = AutoplayDice::Kind::SceneTap;
    const double roll = dice_.Uniform(TAP);
    if (!touchable.empty() && roll < 0.1) {
        // A drag from one thing to another: clouds to clouds, a boat to the shore.
        std::string problem;
        const auto from = ScenarioTap::PointFor(world_, *touchable[dice_.Pick(TAP, touchable.size())], problem);
        const auto to = ScenarioTap::PointFor(world_, *touchable[dice_.Pick(TAP, touchable.size())], problem);
        if (from && to) {
            Drag(*from, *to);
            return;
        }
    }
    if (!touchable.empty() && roll < 0.75) {
        // Things are told apart by name: the gun and the mask on the shelf, not their order.
        std::vector<std::string> names;
        for (const Engine::SceneObject* thing : touchable) names.push_back(thing->name);
        if (TapAny({touchable[LeastTried(names, TAP)]})) return;
    }
    // Some scenes take a press anywhere (the shark's lunge): a player pokes the screen.
    if (touchable.empty() && roll < 0.5 && game.PopupName() == "none" && IsCase(game.WindowName())) {
        Engine::Input::Tap({static_cast<float>(Engine::Screen::Width()) * 0.5f,
                            static_cast<float>(Engine::Screen::Height()) * 0.5f});
        ++choices_;
        return;
    }
    // Menus and popups are left now and then, or a player would be caught in the slot machine.
    std::vector<std::string> onward;
    for (const auto& op : operations)
        if (op == "StartGame" || op.rfind("Close", 0) == 0 || op == "GoToFirstCase" || op == "OpenFirstChapter")
            onward.push_back(op);
    if (!onward.empty() && dice_.Uniform(AutoplayDice::Kind::Leave) < 0.35 && PressOne(onward)) return;
    // Scenes mostly play by themselves; the menus need their buttons.
    if (game.PopupName() != "none" || operations.size() > 0) {
        if (IsCase(game.WindowName())) {
            // A quiz's own buttons (its retry, its Next) are pressed sooner than the board's.
            if (dice_.Uniform(AutoplayDice::Kind::Leave) < (game.PopupName() != "none" ? 0.4 : 0.1))
                PressOne(operations);
        } else {
            PressOne(operations);
        }
    }
}

// A player out to see the story mostly takes a way this place (a board's items, the things
// a scene lets him touch) has not shown yet; the rest of the time any way, so the well-trodden
// paths are walked again too.
std::size_t Autoplay::LeastTried(const std::vector<std::string>& ways, AutoplayDice::Kind kind) {
    // The place is what is shown on top: a popup (the map, a quiz) or else the window.
    const std::string popup = ScenarioLookup(world_).PopupName();
    const std::string place = popup == "none" ? window_ : popup;
    // Ways never taken come first, then those that showed something new the last time, then
    // the least taken: (rank, times taken), the smaller the sooner.
    std::vector<std::pair<int, int>> order;
    for (const std::string& way : ways) {
        const auto it = tried_.find(place + "|" + way);
        const int taken = it == tried_.end() ? 0 : it->second;
        order.emplace_back(taken == 0 ? 0 : fruitful_.count(place + "|" + way) ? 1 : 2, taken);
    }
    std::size_t pick = dice_.Pick(kind, ways.size());
    if (dice_.Uniform(kind) < CURIOSITY) {
        const auto best = *std::min_element(order.begin(), order.end());
        std::vector<std::size_t> fresh;
        for (std::size_t i = 0; i < ways.size(); ++i)
            if (order[i] == best) fresh.push_back(i);
        pick = fresh[dice_.Pick(kind, fresh.size())];
    }
    ++tried_[place + "|" + ways[pick]];
    fruitful_.erase(place + "|" + ways[pick]);
    trip_[place] = ways[pick];
    return pick;
}

std::size_t Autoplay::TakeBoardWay(std::vector<std::string> ways) {
    // The way taken before led on if another board came without a fail on the way.
    if (!failedSincePick_ && window_ != board_) ledOn_.insert(board_ + "|" + way_);
    failedSincePick_ = false;
    const std::size_t pick = LeastTried(ways, AutoplayDice::Kind::Board);
    board_ = window_;
    way_ = ways[pick];
    boardWays_ = std::move(ways);
    return pick;
}

bool Autoplay::AtDeadEnd() const {
    return std::all_of(boardWays_.begin(), boardWays_.end(), [this](const std::string& way) {
        const auto taken = tried_.find(board_ + "|" + way);
        return taken != tried_.end() && taken->second >= DEAD_END_TRIES && !ledOn_.count(board_ + "|" + way);
    });
}

void Autoplay::Perform(const AutoplayQuiz::Move& move) {
    if (move.kind == AutoplayQuiz::Move::Kind::Tap) {
        Engine::Input::Tap(move.from);
        ++choices_;
    } else if (move.kind == AutoplayQuiz::Move::Kind::Drag) {
        Drag(move.from, move.to);
    }
}

void Autoplay::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    Engine::Input::PushPointerDown(from);
    for (int step = 1; step <= 8; ++step) {
        Frame();
        Engine::Input::PushPointerMove(from + (to - from) * (static_cast<float>(step) / 8));
    }
    Frame();
    Engine::Input::PushPointerUp(to);
    ++choices_;
}

bool Autoplay::TapAny(const std::vector<Engine::SceneObject*>& targets) {
    for (Engine::SceneObject* target : targets) {
        std::string problem;
        if (const auto point = ScenarioTap::PointFor(world_, *target, problem)) {
            Engine::Input::Tap(*point);
            ++choices_;
            return true;
        }
    }
    return false;
}

bool Autoplay::PressOne(const std::vector<std::string>& operations) {
    if (operations.empty()) return false;
    ScenarioLookup game(world_);
    const std::string& operation = operations[dice_.Pick(AutoplayDice::Kind::Leave, operations.size())];
    std::vector<Engine::SceneObject*> buttons = game.ButtonsFor(operation);
    // On the map a chapter's pin is chosen by name, the least opened first.
    if (buttons.size() > 1 && game.PopupName() == "Map") {
        std::vector<std::string> names;
        for (const Engine::SceneObject* button : buttons) names.push_back(button->name);
        const auto first = static_cast<std::ptrdiff_t>(LeastTried(names, AutoplayDice::Kind::Leave));
        std::rotate(buttons.begin(), buttons.begin() + first, buttons.end());
    }
    return TapAny(buttons);
}

// What the window or the top popup lets a finger touch in the scene itself.
std::vector<Engine::SceneObject*> Autoplay::TouchableInScene() const {
    ScenarioLookup game(world_);
    Engine::SceneObject* root = game.TopPopup();
    if (!root) root = Stick::Navigator::CurrentWindow();
    std::vector<Engine::SceneObject*> found;
    if (!root) return found;
    for (Engine::Collider2D* collider : root->GetComponentsInChildren<Engine::Collider2D>())
        if (collider->gameObject()->ActiveInHierarchy()) found.push_back(collider->gameObject());
    return found;
}

void Autoplay::Summary() {
    std::string achievements;
    for (int32_t i = 0; i < Brackwater::ARCHIVE_TYPE_COUNT; ++i) {
        const auto type = static_cast<Brackwater::ARCHIVE_TYPE>(i);
        if (!Brackwater::UserProfile::IsArchivementGot(type)) continue;
        if (!achievements.empty()) achievements += ", ";
        achievements += Brackwater::ToString(type);
    }
    int failsSeen = 0;
    for (const auto& [fail, count] : fails_) failsSeen += count;
    out_ << fmt::format(
        "autoplay: {} choices, {} windows entered, {} distinct, {} fails seen ({} distinct), {} successes, "
        "{} times stuck, {} dead ends (no window), {} web addresses opened, achievements: {}\n",
        choices_, visits_, cases_.size(), failsSeen, fails_.size(), successes_, stuck_, deadEnds_, addressesOpened_,
        achievements.empty() ? "none" : achievements);
    out_ << fmt::format("autoplay: {} error lines; after window switches listeners and scene objects {}\n",
                        counter_->errors, leaks_.empty() ? "stayed at their baseline" : "did not:");
    for (const std::string& leak : leaks_) out_ << "autoplay:   " << leak << "\n";
}

}  // namespace Vorlund::App
