/*
 * Pins down how a signal stores and calls its listeners: in order of registration, with duplicates
 * kept as separate entries. Receivers write their calls to one log, and Dispatched() empties it,
 * dispatches once and returns what was called, so a case compares whole call sequences. Listeners
 * that change the list, dispatch again or throw are set up through a receiver's onX hook. The last
 * cases look at receivers with two bases and at signals that carry a payload.
 */
#include "framework/signals/AVorEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/GameSignals.h"

namespace Vorlund::Stick {
namespace {

// Two separate signal types without payload, so that a listener of one can dispatch the other.
class Ping : public AVorEvent<> {};
class Pong : public AVorEvent<> {};

// A receiver with two operations; each call is written to a shared log as "name.X".
// `onX` lets a case make X do something to the signal while it is being dispatched.
struct Receiver {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onX;

    void X() {
        // Logged before onX runs, so a call stands ahead of whatever it triggers and is still on
        // record when onX throws.
        log->push_back(name + ".X");
        // onX is empty unless a case sets it, and calling an empty std::function throws.
        if (onX) onX();
    }
    void Y() { log->push_back(name + ".Y"); }
};

class AVorEventTest : public ::testing::Test {
protected:
    // Returns a copy, so the result stays as it is when the next call clears the log.
    std::vector<std::string> Dispatched() {
        log.clear();
        ping.Dispatch();
        return log;
    }

    std::vector<std::string> log;
    Receiver a{"A", &log, {}};
    Receiver b{"B", &log, {}};
    Ping ping;
};

using Strings = std::vector<std::string>;

// One row of the removal table. calledAfter is the exact call sequence of the next dispatch, and
// its length doubles as the expected ListenerCount, since each registration is called once.
struct RemovalCase {
    const char* label;
    std::vector<std::pair<char, char>> added;  // (receiver, operation)
    std::pair<char, char> removed;
    Strings calledAfter;
};

class RemoveListenerTest : public AVorEventTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    // Translates a letter pair to a registration: 'A' means receiver a and any other letter b, 'X'
    // means X and any other letter Y.
    void Apply(bool add, std::pair<char, char> pair) {
        Receiver* receiver = pair.first == 'A' ? &a : &b;
        auto method = pair.second == 'X' ? &Receiver::X : &Receiver::Y;
        if (add)
            ping.AddListener(receiver, method);
        else
            ping.RemoveListener(receiver, method);
    }
};

TEST_P(RemoveListenerTest, RemovesTheLastEqualRegistrationOnly) {
    const RemovalCase& c = GetParam();
    for (auto pair : c.added) Apply(true, pair);
    Apply(false, c.removed);
    EXPECT_EQ(Dispatched(), c.calledAfter);
    EXPECT_EQ(ping.ListenerCount(), static_cast<int32_t>(c.calledAfter.size()));
}

// The first row tells which of two equal entries goes: from A.X, B.X, A.X the last is taken out
// and A.X, B.X remains, whereas removing the first would leave B.X, A.X. The labels become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveListenerTest,
    ::testing::Values(
        RemovalCase{"LastOfTwoEqualGoes", {{'A', 'X'}, {'B', 'X'}, {'A', 'X'}}, {'A', 'X'}, {"A.X", "B.X"}},
        RemovalCase{"DuplicateLeavesOne", {{'A', 'X'}, {'A', 'X'}}, {'A', 'X'}, {"A.X"}},
        RemovalCase{"OtherReceiverKept", {{'A', 'X'}, {'B', 'X'}}, {'B', 'X'}, {"A.X"}},
        RemovalCase{"OtherOperationKept", {{'A', 'X'}, {'A', 'Y'}}, {'A', 'X'}, {"A.Y"}},
        RemovalCase{"NeverAddedChangesNothing", {{'A', 'X'}, {'B', 'Y'}}, {'A', 'Y'}, {"A.X", "B.Y"}},
        RemovalCase{"EmptyListStaysEmpty", {}, {'A', 'X'}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Adding is not idempotent: a receiver that registered twice must also be removed twice.
TEST_F(AVorEventTest, DuplicateRegistrationIsCalledAndCountedTwice) {
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&a, &Receiver::X);
    EXPECT_EQ(ping.ListenerCount(), 2);
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "A.X"}));
}

TEST_F(AVorEventTest, CleanHandlersEmptiesTheList) {
    EXPECT_EQ(Dispatched(), Strings{});  // nobody listening: nothing happens
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    ping.CleanHandlers();
    EXPECT_EQ(ping.ListenerCount(), 0);
    EXPECT_EQ(Dispatched(), Strings{});
}

// Changes made by a listener during a dispatch: the running dispatch keeps calling the
// list it started with, the next one sees the change.
TEST_F(AVorEventTest, ListenerRemovingItselfIsFollowedByTheRest) {
    a.onX = [&] { ping.RemoveListener(&a, &Receiver::X); };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "B.X"}));
    EXPECT_EQ(Dispatched(), (Strings{"B.X"}));
}

// It follows that a receiver has to stay alive until a running dispatch ends, even if it has been
// removed meanwhile.
TEST_F(AVorEventTest, ListenerRemovedDuringDispatchIsStillCalledByIt) {
    a.onX = [&] { ping.RemoveListener(&b, &Receiver::X); };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "B.X"}));
    EXPECT_EQ(Dispatched(), (Strings{"A.X"}));
}

TEST_F(AVorEventTest, ListenerAddedDuringDispatchIsFirstCalledByTheNext) {
    a.onX = [&] { ping.AddListener(&b, &Receiver::X); };
    ping.AddListener(&a, &Receiver::X);
    EXPECT_EQ(Dispatched(), (Strings{"A.X"}));
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "B.X"}));
    // A.X runs in both dispatches and adds B.X each time, so the list holds A.X, B.X, B.X.
    EXPECT_EQ(ping.ListenerCount(), 3);
}

TEST_F(AVorEventTest, CleanHandlersDuringDispatchLetsItFinish) {
    a.onX = [&] { ping.CleanHandlers(); };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "B.X"}));
    EXPECT_EQ(ping.ListenerCount(), 0);
    EXPECT_EQ(Dispatched(), Strings{});
}

// A nested dispatch of the same signal runs to its end before the outer one goes on and
// sees what was changed before it started; changes made inside it reach neither snapshot.
TEST_F(AVorEventTest, ReentrantDispatchRunsInsideTheOuterOne) {
    Receiver c{"C", &log, {}};
    int depth = 0;
    // The depth counter stops the recursion: only the first A.X dispatches again, the second
    // removes B, and later ones do nothing.
    a.onX = [&] {
        switch (depth++) {
            case 0:
                ping.AddListener(&c, &Receiver::X);
                ping.Dispatch();
                break;
            case 1: ping.RemoveListener(&b, &Receiver::X); break;
            default: break;
        }
    };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    // The outer dispatch starts with A, B. Its A.X adds C and starts the inner one with A, B, C,
    // which calls all three although its own A.X removes B. The outer one then goes on to its B.X.
    // The list left behind is A, C.
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "A.X", "B.X", "C.X", "B.X"}));
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "C.X"}));
}

TEST_F(AVorEventTest, ListenerMayDispatchAnotherSignal) {
    Pong pong;
    Receiver c{"C", &log, {}};
    pong.AddListener(&c, &Receiver::Y);
    a.onX = [&] { pong.Dispatch(); };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "C.Y", "B.X"}));
}

TEST_F(AVorEventTest, FailingListenerEndsTheDispatchAndLeavesTheListUsable) {
    bool fail = true;
    a.onX = [&] {
        // Added before the throw, so the case also shows that a change made by a failing listener
        // stays in the list.
        ping.AddListener(&a, &Receiver::Y);
        if (fail) throw std::runtime_error("listener failed");
    };
    ping.AddListener(&a, &Receiver::X);
    ping.AddListener(&b, &Receiver::X);
    log.clear();
    EXPECT_THROW(ping.Dispatch(), std::runtime_error);
    EXPECT_EQ(log, (Strings{"A.X"}));
    fail = false;
    // This dispatch starts with A.X, B.X, A.Y. Its A.X adds a second A.Y, which has to wait for
    // the next dispatch.
    EXPECT_EQ(Dispatched(), (Strings{"A.X", "B.X", "A.Y"}));
}

// The member function may be declared in a base that is not at offset 0 of the receiver.
TEST_F(AVorEventTest, ListenerDeclaredInASecondBaseIsCalledOnThatBase) {
    // The virtual destructor and the field give First a size of its own, which puts Counter behind
    // it inside Component.
    struct First {
        virtual ~First() = default;
        int padding = 0;
    };
    struct Counter {
        int calls = 0;
        void Count() { ++calls; }
    };
    struct Component : First, Counter {};

    Component component;
    // The Component pointer has to be converted to Counter before the call; with the address left
    // unadjusted, Count would change memory that belongs to First.
    ping.AddListener(&component, &Counter::Count);
    ping.Dispatch();
    EXPECT_EQ(component.calls, 1);
    // &Component::Count has the type of a Counter member, so it must match the registration made
    // through &Counter::Count.
    ping.RemoveListener(&component, &Component::Count);
    EXPECT_EQ(ping.ListenerCount(), 0);
}

TEST(AVorEventPayloadTest, EveryListenerGetsThePayload) {
    struct Reader {
        std::vector<std::string> texts;
        void Read(const std::string& text) { texts.push_back(text); }
    } first, second;
    Brackwater::ShowFailSignal signal;
    signal.AddListener(&first, &Reader::Read);
    signal.AddListener(&second, &Reader::Read);
    signal.Dispatch("C7_2_caught_5");
    EXPECT_EQ(first.texts, Strings{"C7_2_caught_5"});
    EXPECT_EQ(second.texts, Strings{"C7_2_caught_5"});
}

TEST(AVorEventPayloadTest, RecordPayloadIsOneObjectSharedByAllListeners) {
    struct Reader {
        std::vector<const CaseData*> seen;
        void Read(const std::shared_ptr<const CaseData>& data) { seen.push_back(data.get()); }
    } first, second;
    Brackwater::SwitchCaseSignal signal;
    signal.AddListener(&first, &Reader::Read);
    signal.AddListener(&second, &Reader::Read);
    auto request = std::make_shared<const CaseData>("C7", 3, CASE_TYPE::NONE);
    signal.Dispatch(request);
    // Compares addresses, not contents: a listener given a copy of the record would fail here.
    EXPECT_EQ(first.seen, std::vector<const CaseData*>{request.get()});
    EXPECT_EQ(second.seen, std::vector<const CaseData*>{request.get()});
}

}  // namespace
}  // namespace Vorlund::Stick
