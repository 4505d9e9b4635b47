/*
 * Opens Case windows from small JSON templates in a headless world and checks what they signal,
 * log and store. The fixture writes the templates, installs an in-memory store and an analytics
 * recorder, and holds an Outbox that listens to the signals a case sends. A test opens a window
 * through the Navigator, calls the case or runs frames, then reads the Outbox, the recorder or
 * UserProfile. Signals, Config and the script's call list are shared by the whole process, so
 * listeners are removed and changed values put back or cleared between tests.
 */
#include "game/flow/Case.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/FoundOutcomes.h"
#include "game/profile/UserProfile.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {

// A level script that wants the properties: registers when created, notes what it saw.
class CaseTestScript final : public Engine::Component, public Stick::IVorWindow {
public:
    // The label comes from the template, which is how two scripts on one object are told apart.
    void Bind(Engine::Binder& b) override { b.Field("label", label); }
    // Registers in Awake because the properties are expected before Start; a listener added in
    // Start would come too late to hear them.
    void Awake() override { GetComponent<Case>()->AddPropertyListener(this); }
    // True only if OnPropertiesSet ran before this call, so the flag keeps the order of the two
    // for the test to check.
    void Start() override { startedAfterProperties = !heard.empty(); }
    void OnPropertiesSet() override {
        const auto& properties = GetComponent<Case>()->Properties();
        // Each call adds one entry, such as "first:4" for label "first" and variant 4, so a
        // repeated notification would show as a second entry.
        heard.push_back(label + ":" + (properties ? std::to_string(properties->VariantId) : "none"));
        order().push_back(label);
    }
    // One list for all scripts, as the order between two instances can't be read from their own
    // heard lists. It lives as long as the process, so the fixture has to clear it.
    static std::vector<std::string>& order() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string label;
    std::vector<std::string> heard;
    bool startedAfterProperties = false;
};
TOLLYBROOK_COMPONENT(CaseTestScript);

namespace {

namespace fs = std::filesystem;
using Stick::Navigator;
using Stick::Signals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Event = Testing::AnalyticsRecorder::Event;
using Analytics::EventParameter;

// What the cases send to the controller.
struct Outbox {
    // Listeners are registered with a raw this pointer. Each line here needs its counterpart in
    // the destructor, or the signal would go on calling an Outbox that is gone.
    Outbox() {
        Signals::Get<SwitchCaseSignal>().AddListener(this, &Outbox::Switch);
        Signals::Get<ShowFailSignal>().AddListener(this, &Outbox::Fail);
        Signals::Get<ShowSuccessSignal>().AddListener(this, &Outbox::Success);
        Signals::Get<UpdateSelectionCase>().AddListener(this, &Outbox::Selection);
        Signals::Get<OpenSlotCase>().AddListener(this, &Outbox::Slot);
        Signals::Get<OpenSlotCaseWithProperty>().AddListener(this, &Outbox::SlotWith);
    }
    ~Outbox() {
        Signals::Get<SwitchCaseSignal>().RemoveListener(this, &Outbox::Switch);
        Signals::Get<ShowFailSignal>().RemoveListener(this, &Outbox::Fail);
        Signals::Get<ShowSuccessSignal>().RemoveListener(this, &Outbox::Success);
        Signals::Get<UpdateSelectionCase>().RemoveListener(this, &Outbox::Selection);
        Signals::Get<OpenSlotCase>().RemoveListener(this, &Outbox::Slot);
        Signals::Get<OpenSlotCaseWithProperty>().RemoveListener(this, &Outbox::SlotWith);
    }
    // Only the default constructor registers, so a copy would receive nothing, yet its destructor
    // would still try to unregister.
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // Keeps the shared pointer itself, so a request outlives its dispatch and two requests can be
    // compared by identity.
    void Switch(const std::shared_ptr<const Stick::CaseData>& request) { switches.push_back(request); }
    void Fail(const std::string& info) { fails.push_back(info); }
    void Success(const std::string& caseId) { successes.push_back(caseId); }
    void Selection(const std::string& caseId) { selections.push_back(caseId); }
    void Slot(const std::string& itemKey) { slots.push_back(itemKey); }
    void SlotWith(const std::shared_ptr<const SlotProperty>& slot) { slotProperties.push_back(slot); }

    std::vector<std::shared_ptr<const Stick::CaseData>> switches;
    std::vector<std::string> fails, successes, selections, slots;
    std::vector<std::shared_ptr<const SlotProperty>> slotProperties;
};

class CaseTest : public ::testing::Test {
protected:
    CaseTest() {
        // The members, including the world and the Outbox, are already built when this body runs;
        // the store has to be in place before a test opens a window.
        Engine::Prefs::Install(&store);
        recorder.Install();
        // Two objects are named "Selection": one directly under the root and one inside "Scene".
        // Only their depth tells them apart.
        Write("C7", R"({ "name": "C7", "components": [ { "type": "Case", "caseId": "C7", "description": 70, "Variant": 2 } ],
            "children": [ { "name": "Selection" }, { "name": "Scene", "children": [ { "name": "Selection" } ] } ] })");
        // Has a "Selection" only below "Scene", so it serves as the case without a board of its
        // own.
        Write("Plain", R"({ "name": "Plain", "components": [ { "type": "Case", "caseId": "0.2.0.0.1", "description": 12 } ],
            "children": [ { "name": "Scene", "children": [ { "name": "Selection" } ] } ] })");
        // The two scripts are listed in the order in which they are expected to be notified.
        Write("C5", R"({ "name": "C5", "components": [
            { "type": "Case", "caseId": "C5", "description": 50, "isStartCase": true, "isMapCase": true },
            { "type": "CaseTestScript", "label": "first" }, { "type": "CaseTestScript", "label": "second" } ] })");
        // Switches off isNormalCase and hasLogAd, which the other templates leave at their
        // defaults.
        Write("Quiet", R"({ "name": "Quiet", "components": [
            { "type": "Case", "caseId": "Q", "description": 9, "isNormalCase": false, "hasLogAd": false } ] })");
        Write("Slot", R"({ "name": "Slot", "components": [ { "type": "Case", "caseId": "Slot", "description": 4, "isSlot": true } ] })");
        CaseTestScript::order().clear();
        // Comes last, so that a test sees only the events it causes itself.
        recorder.Clear();
    }
    // Runs before the members are destroyed, so Prefs lets go of the store while it still exists.
    ~CaseTest() override { Engine::Prefs::Install(nullptr); }

    // The file name is the name later passed to Open: "C7" becomes C7.json. The temporary stream
    // closes at the end of the statement, so the file is complete when the call returns.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(templates.Path() / (name + ".json")) << json;
    }
    // Returns null if no window is current or the window has no Case. Without properties the
    // window opens with a null pointer, which differs from passing a default VorProperty.
    Case* Open(const std::string& name, std::shared_ptr<Stick::VorProperty> properties = nullptr) {
        Navigator::OpenWindow(name, std::move(properties));
        Engine::SceneObject* window = Navigator::CurrentWindow();
        return window ? window->GetComponent<Case>() : nullptr;
    }
    // Runs one frame after closing, so that work left to the next frame is done before the test
    // goes on.
    void Close() {
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }

    Testing::TempFolder templates;
    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    // Takes its path from templates, so templates must stay declared above it: members are built
    // in declaration order.
    Testing::HeadlessWorld headless{templates.Path()};
    Outbox outbox;
};

// --- Exits ---------------------------------------------------------------------------------

TEST_F(CaseTest, ExitsSendTheirRequestsToTheController) {
    Case* c7 = Open("C7");
    ASSERT_NE(c7, nullptr);

    c7->NavigateNext(3);
    c7->AutoNext();
    c7->Comeback();

    // Stops the test on a wrong count, since the loop below indexes the requests.
    ASSERT_EQ(outbox.switches.size(), 3u);
    struct Expected {
        std::string caseId;
        int32_t item;
        Stick::CASE_TYPE type;
        int32_t variant;
    };
    // NavigateNext passes its item on, while AutoNext sends item 0; both carry the template's
    // variant 2. Comeback names "Slot" instead of the own case and carries variant 0.
    const Expected expected[] = {{"C7", 3, Stick::CASE_TYPE::NONE, 2},
                                 {"C7", 0, Stick::CASE_TYPE::NONE, 2},
                                 {"Slot", 0, Stick::CASE_TYPE::SLOT_BACKWORD, 0}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const Stick::CaseData& request = *outbox.switches[i];
        EXPECT_EQ(request.GetCaseId(), expected[i].caseId);
        EXPECT_EQ(request.GetItemId(), expected[i].item);
        EXPECT_EQ(request.GetCaseType(), expected[i].type);
        EXPECT_EQ(request.Properties->VariantId, expected[i].variant);
    }
    // Compares pointers, not contents: both hold variant 2 but must be separate objects, so
    // changing one request can't alter the other.
    EXPECT_NE(outbox.switches[0]->Properties, outbox.switches[1]->Properties);  // each its own

    // Checked after the three exits, so it also shows that leaving a case doesn't mark its ending
    // as found.
    EXPECT_FALSE(FoundOutcomes::IsEndingFound("C7"));
    c7->ShowSuccessPanel();
    // Success is sent on each call, unlike a fail, which a window reports once.
    c7->ShowSuccessPanel();
    EXPECT_THAT(outbox.successes, ElementsAre("C7", "C7"));
    EXPECT_TRUE(FoundOutcomes::IsEndingFound("C7"));  // for the rap sheet's map pips
}

TEST_F(CaseTest, OnlyTheFirstFailOfAWindowIsReported) {
    Case* plain = Open("Plain");
    ASSERT_NE(plain, nullptr);

    plain->ShowFailPanel("wash", Config::CASE3_CAPTION, 1);
    // Both later calls are dropped although their codes differ, and the quiz variant shares the
    // same flag.
    plain->ShowFailPanel("pol", Config::CASE1_CAPTION, 1);
    plain->ShowFailPanelForActionQuiz("q4", Config::CAPTION_Q4);

    // The fields are case ID, code, caption and reward, joined by "_".
    EXPECT_THAT(outbox.fails, ElementsAre("0.2.0.0.1_wash_" + Config::CASE3_CAPTION + "_1"));
    EXPECT_TRUE(plain->HasReportedFail());

    Close();
    Case* again = Open("Plain");  // a fresh window reports again
    again->ShowFailPanelForActionQuiz("q4", Config::CAPTION_Q4);
    // The quiz call takes no reward argument; its info ends in 3.
    EXPECT_EQ(outbox.fails.back(), "0.2.0.0.1_q4_" + Config::CAPTION_Q4 + "_3");
}

TEST_F(CaseTest, FailInfoKeepsItsFourFields) {
    struct InfoCase {
        const char* code;
        const char* caption;
        int32_t reward;
        const char* info;
        bool warned;
    };
    // An empty caption keeps its place, so "C7_pol__1" still splits into four fields. In the last
    // row the underscores inside code and caption turn into spaces, leaving just the three that
    // separate fields.
    const InfoCase cases[] = {
        {"wash", "No, no...", 1, "C7_wash_No, no..._1", false},
        {"pol", "", 1, "C7_pol__1", false},
        {"q_4", "Too_fast", 3, "C7_q 4_Too fast_3", true},  // a stray separator would shift the reward
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.info);
        // A new capture for each row, so a warning from one row can't count for the next.
        Testing::LogCapture log;
        EXPECT_EQ(Case::FailInfo("C7", c.code, c.caption, c.reward), c.info);
        // Compared with the flag rather than just expected, so a warning about a clean text fails
        // as well.
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, {"holds '_'"}), c.warned) << log.Dump();
    }
}

TEST_F(CaseTest, SlotRequestsNameTheItemOrCarryTheChests) {
    Case* c7 = Open("C7");

    // The overload with an item number sends a key, here "C7_2" from case C7 and item 2. The one
    // with a list sends the chests together with the source case.
    c7->OpenSlotCase(2);
    c7->OpenSlotCase(std::vector<ChestData>{ChestData("C7", 1), ChestData("C7", 4)});

    EXPECT_THAT(outbox.slots, ElementsAre("C7_2"));
    ASSERT_EQ(outbox.slotProperties.size(), 1u);
    EXPECT_EQ(outbox.slotProperties[0]->SourceCaseId, "C7");
    ASSERT_EQ(outbox.slotProperties[0]->ChestList.size(), 2u);
    EXPECT_EQ(outbox.slotProperties[0]->ChestList[1].ItemKey, "C7_4");

    // Without arguments no signal is needed for the check: the call itself leads to a window under
    // the key "Slot", which is why the fixture writes that template.
    c7->OpenSlotCase();
    EXPECT_TRUE(Navigator::IsKeyExist("Slot"));
}

TEST_F(CaseTest, ItemsArePurchasedUnderTheCase) {
    Case* c7 = Open("C7");
    EXPECT_FALSE(c7->IsItemPurchased(3));
    c7->SetItemPurchased(3);
    EXPECT_TRUE(c7->IsItemPurchased(3));
    // The purchase is stored in the profile under case ID and item number, so it can be read there
    // without the window.
    EXPECT_TRUE(UserProfile::IsPurchase("C7", 3));
    EXPECT_FALSE(c7->IsItemPurchased(2));

    // Sets a known balance first, so the check doesn't depend on what the profile started with.
    UserProfile::SetMoney(0, false);
    c7->ResetData();
    EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY);
}

// --- Creation ------------------------------------------------------------------------------

TEST_F(CaseTest, TheBoardUnderTheRootIsHiddenAndNamesTheRestartPoint) {
    Engine::SceneObject* window = Open("C7")->gameObject();
    EXPECT_FALSE(window->Find("Selection")->ActiveSelf());
    EXPECT_TRUE(window->Find("Scene/Selection")->ActiveSelf());  // deeper objects are the scene's
    // The case ID is sent when a board is found directly under the root.
    EXPECT_THAT(outbox.selections, ElementsAre("C7"));

    Close();
    Engine::SceneObject* plain = Open("Plain")->gameObject();
    EXPECT_TRUE(plain->Find("Scene/Selection")->ActiveSelf());
    EXPECT_THAT(outbox.selections, ElementsAre("C7"));  // a case without a choice names none
}

TEST_F(CaseTest, AVisitIsRecordedAndOnlyTheFirstOfAStartCaseIsADiscovery) {
    // Starts from a value other than 0, so that the reset on opening can be seen.
    UserProfile::DynamicLineIndex = 3;
    // Counts from the present value, so only the change made by this test matters.
    const int32_t discovered = UserProfile::GetDiscoverCaseCount();

    Open("C5");
    EXPECT_TRUE(UserProfile::IsUnlock("C5"));
    EXPECT_EQ(UserProfile::GetDiscoverCaseCount(), discovered + 1);
    // Unlocking goes by the ID "C5", passing by the number in "description", 50.
    EXPECT_TRUE(UserProfile::IsPassedCase(50));
    EXPECT_EQ(UserProfile::DynamicLineIndex, 0);
    EXPECT_EQ(recorder.Property("current_case"), "50");

    Close();
    Open("C5");
    EXPECT_EQ(UserProfile::GetDiscoverCaseCount(), discovered + 1);
    // Two visits in a row leave a single entry in the trace.
    EXPECT_EQ(UserProfile::GetCaseTrace(), "|:50");

    Close();
    Open("Quiet");  // not a normal case: the current case stays
    EXPECT_EQ(recorder.Property("current_case"), "50");
}

// --- Properties ----------------------------------------------------------------------------

TEST_F(CaseTest, ScriptsHearThePropertiesInOrderBeforeTheyStartAndTheStartIsLogged) {
    auto properties = std::make_shared<Stick::VorProperty>(Analytics::START_CASE_TYPE::RESTART);
    // The template gives C5 no variant, so the 4 heard by the scripts can only come from here.
    properties->VariantId = 4;
    UserProfile::SetMoney(3, false);

    Case* c5 = Open("C5", properties);
    // Start is expected to have run by the end of this frame; the flag checked below depends on
    // it.
    headless.Frame();

    EXPECT_THAT(CaseTestScript::order(), ElementsAre("first", "second"));
    for (CaseTestScript* script : c5->gameObject()->GetComponents<CaseTestScript>()) {
        // Exactly one entry, so each script is told once.
        EXPECT_THAT(script->heard, ElementsAre(script->label + ":4"));
        EXPECT_TRUE(script->startedAfterProperties);
    }
    // The name logged is the number 50, not "C5"; RESTART is logged as 1, and the money is the 3
    // set above.
    EXPECT_THAT(recorder.Events("case_start"),
                ElementsAre(Event{"case_start",
                                  {EventParameter{"case_name", int64_t{50}}, EventParameter{"how", int64_t{1}},
                                   EventParameter{"current_money", int64_t{3}}}}));
}

TEST_F(CaseTest, AWindowOpenedWithoutPropertiesLogsNoStart) {
    Case* c5 = Open("C5");
    headless.Frame();
    EXPECT_THAT(recorder.Events("case_start"), IsEmpty());
    // An empty list means the listener wasn't called at all; a call with null properties would
    // have left "first:none".
    EXPECT_THAT(c5->gameObject()->GetComponent<CaseTestScript>()->heard, IsEmpty());
}

TEST_F(CaseTest, TheWindowIsScaledToTheScreen) {
    Config::LOCAL_SCALE = 0.8f;
    Case* c7 = Open("C7");
    headless.Frame();
    // LOCAL_SCALE is global, so it goes back to 1 as soon as the window has taken its scale.
    // Otherwise windows in later tests would be scaled too.
    Config::LOCAL_SCALE = 1.0f;
    EXPECT_FLOAT_EQ(c7->transform().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(c7->transform().localScale.y, 0.8f);
    EXPECT_FLOAT_EQ(c7->transform().localScale.z, 0.8f);
}

// --- Ads and display time ------------------------------------------------------------------

TEST_F(CaseTest, AdRequestsAreLoggedWithTheCaseWhileItLives) {
    Open("C7");
    Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::RETRY);
    Close();
    // No case is open at this point, so this request must leave no event.
    Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::HINT);
    Open("Quiet");
    // The open case has hasLogAd off, so this one isn't logged either.
    Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::SPIN);

    EXPECT_THAT(recorder.Events("ead_place"),
                ElementsAre(Event{"ead_place", {EventParameter{"place", int64_t{0}},
                                                EventParameter{"case_name", int64_t{70}}}}));
    // "Quiet" is still open here, so a count of 0 shows both that C7 unregistered on closing and
    // that "Quiet" never registered.
    EXPECT_EQ(Signals::Get<LogAdPlace>().ListenerCount(), 0);
}

TEST_F(CaseTest, TheDisplayTimeIsLoggedAsCaseOrSlotTime) {
    Open("C7");
    headless.Run(3.0);
    Close();
    // The slot is opened as a popup, so it is closed and given its frame by hand; Close() handles
    // windows only.
    Navigator::OpenPopup("Slot");
    headless.Run(2.0);
    Navigator::CloseCurrentPopup();
    headless.Frame();

    // A case logs time type 1 and a slot type 0, each with its own display time: 3 and then 2.
    EXPECT_THAT(recorder.Events("time"),
                ElementsAre(Event{"time", {EventParameter{"time_type", int64_t{1}},
                                           EventParameter{"time_amount", int64_t{3}}}},
                            Event{"time", {EventParameter{"time_type", int64_t{0}},
                                           EventParameter{"time_amount", int64_t{2}}}}));
}

}  // namespace
}  // namespace Vorlund::Brackwater
