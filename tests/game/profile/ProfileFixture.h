/*
 * Gives the profile tests a closed world: a manual clock, an in-memory store, an analytics
 * recorder and a log of game signals. A test calls the profile code, which reads the time and
 * saved values through the installed clock and store, then checks the store, the recorder and the
 * signal lines. Each test gets a new fixture, so values stored by one do not reach the next. The
 * clock and store pointers are set once the members are built and cleared before the members are
 * destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/LocalDateTime.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Vorlund::Brackwater {

// That time on the given day of January 2026, on the local wall clock.
inline LocalDateTime At(int32_t hour, int32_t minute, int32_t second, int32_t day = 1) {
    // The year and month are fixed and the day moves to the front: At(0, 10, 0, 2) is ten minutes
    // past midnight on 2 January.
    return LocalDateTime::FromFields({2026, 1, day, hour, minute, second});
}

// Writes the profile's signals as "Name(payload)" lines, in the order they come.
class SignalLog {
public:
    // Listeners are matched by object and method, so each pair added here needs the same pair in
    // the destructor. A signal without a listener here leaves no line, even in tests that compare
    // the whole list.
    SignalLog() {
        Stick::Signals::Get<ChangeMoneySignal>().AddListener(this, &SignalLog::Money);
        Stick::Signals::Get<ChangePinSignal>().AddListener(this, &SignalLog::Pin);
        Stick::Signals::Get<StartGenerateSpinSignal>().AddListener(this, &SignalLog::StartGenerate);
        Stick::Signals::Get<StopGenerateSpinSignal>().AddListener(this, &SignalLog::StopGenerate);
        Stick::Signals::Get<NewAchievementUnlock>().AddListener(this, &SignalLog::NewAchievement);
        Stick::Signals::Get<ShowAchievementEvent>().AddListener(this, &SignalLog::ShowAchievement);
        Stick::Signals::Get<ItemPurchaseSignal>().AddListener(this, &SignalLog::ItemPurchase);
        Stick::Signals::Get<UpdateFailCount>().AddListener(this, &SignalLog::FailCount);
        Stick::Signals::Get<TotalFailIncrement>().AddListener(this, &SignalLog::TotalFail);
        Stick::Signals::Get<TotalSuccessIncrement>().AddListener(this, &SignalLog::TotalSuccess);
    }
    // Without this, signals raised in a later test would call into a log that no longer exists.
    ~SignalLog() {
        Stick::Signals::Get<ChangeMoneySignal>().RemoveListener(this, &SignalLog::Money);
        Stick::Signals::Get<ChangePinSignal>().RemoveListener(this, &SignalLog::Pin);
        Stick::Signals::Get<StartGenerateSpinSignal>().RemoveListener(this, &SignalLog::StartGenerate);
        Stick::Signals::Get<StopGenerateSpinSignal>().RemoveListener(this, &SignalLog::StopGenerate);
        Stick::Signals::Get<NewAchievementUnlock>().RemoveListener(this, &SignalLog::NewAchievement);
        Stick::Signals::Get<ShowAchievementEvent>().RemoveListener(this, &SignalLog::ShowAchievement);
        Stick::Signals::Get<ItemPurchaseSignal>().RemoveListener(this, &SignalLog::ItemPurchase);
        Stick::Signals::Get<UpdateFailCount>().RemoveListener(this, &SignalLog::FailCount);
        Stick::Signals::Get<TotalFailIncrement>().RemoveListener(this, &SignalLog::TotalFail);
        Stick::Signals::Get<TotalSuccessIncrement>().RemoveListener(this, &SignalLog::TotalSuccess);
    }
    // A copy would not be registered, yet its destructor would remove listeners under its own
    // address.
    SignalLog(const SignalLog&) = delete;
    SignalLog& operator=(const SignalLog&) = delete;

    // Tests clear this after their setup calls, so only the lines of the call under test are
    // compared.
    std::vector<std::string> lines;

private:
    void Money(int32_t money) { lines.push_back("ChangeMoneySignal(" + std::to_string(money) + ")"); }
    void Pin(int32_t spins) { lines.push_back("ChangePinSignal(" + std::to_string(spins) + ")"); }
    void StartGenerate() { lines.push_back("StartGenerateSpinSignal"); }
    void StopGenerate() { lines.push_back("StopGenerateSpinSignal"); }
    void NewAchievement() { lines.push_back("NewAchievementUnlock"); }
    void ShowAchievement(ARCHIVE_TYPE type) { lines.push_back("ShowAchievementEvent(" + std::string(ToString(type)) + ")"); }
    void ItemPurchase(const std::string& key) { lines.push_back("ItemPurchaseSignal(" + key + ")"); }
    void FailCount() { lines.push_back("UpdateFailCount"); }
    void TotalFail(int32_t count) { lines.push_back("TotalFailIncrement(" + std::to_string(count) + ")"); }
    void TotalSuccess(int32_t count) { lines.push_back("TotalSuccessIncrement(" + std::to_string(count) + ")"); }
};

// A profile in a fresh in-memory store, on a local clock that stands still until moved, with
// analytics recorded.
class ProfileFixture : public ::testing::Test {
protected:
    ProfileFixture() {
        Engine::Clock::Install(&clock);
        Engine::Prefs::Install(&store);
        recorder.Install();
    }
    ~ProfileFixture() override {
        Engine::Prefs::Install(nullptr);
        Engine::Clock::Install(nullptr);
    }

    void SetNow(LocalDateTime time) { clock.Set(time.Seconds()); }

    // Starts at 10:20:30, the time any stamp carries if it is saved before a test moves the clock.
    Engine::ManualClock clock{At(10, 20, 30).Seconds()};
    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    SignalLog signals;
};

}  // namespace Vorlund::Brackwater
