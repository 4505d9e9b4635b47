/*
 * Plays story cases in a headless world and records what they lead to, so that a table of rows can
 * state a case, its outcome and the time. The parameterised test opens a row's case through a
 * SceneDriver and compares the first outcome. The driver hears case switches, fails and successes
 * as signals, but finds boards and popups by looking after a frame. Both kinds go into one list,
 * timed in fixed steps since Open, which clears the list and restarts that clock.
 */
#include "tests/levels/SceneTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Camera.h"
#include "game/profile/UserProfile.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/VorProperty.h"
#include "game/choices/FailPanel.h"
#include "game/choices/ItemSelection.h"
#include "game/choices/Selection.h"
#include "game/flow/Case.h"
#include "game/flow/CaseController.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater::Testing {

using Stick::Navigator;
using Stick::Signals;

// A function-local static is built on first call, so registrars that run during static
// initialisation can append in whatever order their files are initialised.
std::vector<SceneRow>& SceneRows() {
    static std::vector<SceneRow> rows;
    return rows;
}

SceneRowsRegistrar::SceneRowsRegistrar(std::initializer_list<SceneRow> rows) {
    for (const SceneRow& row : rows) SceneRows().push_back(row);
}

struct SceneDriver::Listeners {
    explicit Listeners(SceneDriver& driver) : driver(driver) {
        Signals::Get<SwitchCaseSignal>().AddListener(this, &Listeners::Switch);
        Signals::Get<ShowFailSignal>().AddListener(this, &Listeners::Fail);
        Signals::Get<ShowSuccessSignal>().AddListener(this, &Listeners::Success);
    }
    ~Listeners() {
        Signals::Get<SwitchCaseSignal>().RemoveListener(this, &Listeners::Switch);
        Signals::Get<ShowFailSignal>().RemoveListener(this, &Listeners::Fail);
        Signals::Get<ShowSuccessSignal>().RemoveListener(this, &Listeners::Success);
    }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    void Switch(const std::shared_ptr<const Stick::CaseData>& request) {
        driver.outcomes_.push_back({"next " + std::to_string(request->GetItemId()), driver.Time(), {}});
    }
    void Fail(const std::string& info) {
        // The fail info joins case id, code, caption and reward with "_".
        std::string code = info.substr(driver.caseId_.size() + 1);
        // For case "C4", info starting "C4_mouse_" loses its first three characters and is then
        // cut at the next "_", leaving "mouse". This relies on caseId_ being the case that failed;
        // with no further "_" the whole rest is kept.
        code = code.substr(0, code.find('_'));
        driver.outcomes_.push_back({"fail " + code, driver.Time(), info});
    }
    void Success(const std::string&) { driver.outcomes_.push_back({"success", driver.Time(), {}}); }

    SceneDriver& driver;
};

// The store, recorder and listeners go in before the scene is made, so whatever it reads or
// signals while starting already reaches them.
SceneDriver::SceneDriver() {
    Engine::Prefs::Install(&store_);
    recorder_.Install();
    listeners_ = std::make_unique<Listeners>(*this);
    scene_ = Engine::TemplateLibrary::Load("GameScene")->Instantiate(headless_.world());
    controller_ = scene_ ? scene_->GetComponent<CaseController>() : nullptr;
    // Run on headless_ directly, so this frame is neither counted in frames_ nor looked over by
    // Watch.
    headless_.Frame();
}

// The window and scene go first, while the listeners and store they may still use are in place.
// The store is uninstalled last, before store_ dies with the driver.
SceneDriver::~SceneDriver() {
    Navigator::CloseCurrentWindow();
    if (scene_) headless_.world().Destroy(scene_);
    headless_.world().CollectGarbage();
    listeners_.reset();
    Engine::Prefs::Install(nullptr);
}

void SceneDriver::Open(const std::string& caseId, std::optional<int32_t> variantId) {
    caseId_ = caseId;
    outcomes_.clear();
    boardSeen_ = false;
    popupSeen_.clear();
    // A panel left by the previous case would take the taps meant for this one.
    Signals::Get<HideSuccessFailSignal>().Dispatch();
    Navigator::CloseCurrentWindow();
    // A result panel left by the previous scene would take this scene's taps.
    if (controller_)
        for (Engine::SceneObject* panel : {controller_->failPanelObj.Get(), controller_->successPanelObj.Get()})
            if (panel) panel->SetActive(false);
    // Without a variant the window gets a null pointer, which is not the same as asking for
    // variant 0.
    std::shared_ptr<Stick::VorProperty> properties;
    if (variantId) {
        properties = std::make_shared<Stick::VorProperty>();
        properties->VariantId = *variantId;
    }
    Navigator::OpenWindow(caseId, std::move(properties));
    openedFrames_ = frames_;
    // A board already active on opening counts as seen, so it gives no "board" outcome until it
    // has hidden and shown again.
    if (Engine::SceneObject* window = Window())
        if (Engine::SceneObject* board = window->Find(Case::SELECTION_CHILD)) boardSeen_ = board->ActiveInHierarchy();
}

double SceneDriver::Time() const { return static_cast<double>(frames_ - openedFrames_) * Engine::World::FIXED_STEP; }

// A signal heard while the world steps is stamped before frames_ goes up, a board or popup found
// by Watch after it. Two outcomes of the same frame can therefore be one FIXED_STEP apart.
void SceneDriver::Frame() {
    headless_.Frame();
    ++frames_;
    Watch();
}

void SceneDriver::Run(double seconds) {
    // Part of a step is rounded up to a whole frame; the small allowance keeps floating-point
    // error from adding one more.
    const double until = Time() + seconds - 1e-9;
    while (Time() < until) Frame();
}

// The timeout is measured from Open, not from this call, and an outcome already recorded returns
// at once without a frame. The result points into outcomes_, so it must not be used after the next
// Open.
const SceneOutcome* SceneDriver::RunToOutcome(double timeout) {
    while (outcomes_.empty() && Time() < timeout) Frame();
    return outcomes_.empty() ? nullptr : &outcomes_.front();
}

// Boards and popups show by being active; they are looked at after each frame.
void SceneDriver::Watch() {
    Engine::SceneObject* window = Window();
    // Once the story has moved to another case, that window's board is not this case's outcome.
    if (window && window->name == caseId_) {
        Engine::SceneObject* board = window->Find(Case::SELECTION_CHILD);
        const bool shows = board && board->ActiveInHierarchy();
        if (shows && !boardSeen_) outcomes_.push_back({"board", Time(), {}});
        // Follows the current state, so a board that hides and returns, as after a retry, is
        // recorded again.
        boardSeen_ = shows;
    }
    Engine::SceneObject* popup = Navigator::CurrentPopup();
    const std::string popupName = popup ? popup->name : std::string();
    if (!popupName.empty() && popupName != popupSeen_) outcomes_.push_back({"popup " + popupName, Time(), {}});
    // A frame without a popup resets this to empty, so the same popup opened again later counts
    // anew.
    popupSeen_ = popupName;
}

Engine::SceneObject* SceneDriver::Window() const { return Navigator::CurrentWindow(); }

// The popup is searched before the window, so a path found in both means the popup's object. A
// missing path throws, which lets callers use the reference unchecked.
Engine::SceneObject& SceneDriver::Object(const std::string& path) const {
    Engine::SceneObject* popup = Navigator::CurrentPopup();
    Engine::SceneObject* found = popup ? popup->Find(path) : nullptr;
    if (!found && Window()) found = Window()->Find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

bool SceneDriver::Shows(const std::string& path) const { return Object(path).ActiveInHierarchy(); }

// Objects with a Graphic already have a screen rectangle; others are projected through the main
// camera from their world position.
Engine::Vector2 SceneDriver::ScreenOf(const std::string& path) const {
    Engine::SceneObject& object = Object(path);
    if (auto* graphic = object.GetComponent<Engine::Graphic>()) return graphic->ScreenRect().Center();
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(object.transform.Position());
    return {screen.x, screen.y};
}

// Waiting for a card runs frames, so the scene's clock can move by more than the tap's own frame.
// The wait has no timeout: the board must come to accept taps.
void SceneDriver::Tap(const std::string& path) {
    // A finger on a card lands once its board takes taps: the input guard runs out first.
    if (const auto* card = Object(path).GetComponent<ItemSelection>(); card && card->selection)
        while (!card->selection->AcceptsItemTaps()) Frame();
    TapAt(ScreenOf(path));
}

void SceneDriver::TapAt(Engine::Vector2 screen) {
    Engine::Input::Tap(screen);
    Frame();
}

// Takes steps + 2 frames. With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the
// finger is already at the end when it lifts.
void SceneDriver::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) {
    Engine::Input::PushPointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Engine::Input::PushPointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frame();
    }
    Engine::Input::PushPointerUp(to);
    Frame();
}

std::string SceneDriver::FailPanelCaption() const {
    if (!controller_ || !controller_->failPanelObj) return {};
    const auto* panel = controller_->failPanelObj->GetComponent<FailPanel>();
    return panel && panel->captionText ? panel->captionText->text : std::string();
}

// GoogleTest finds this overload by argument-dependent lookup and prints it in failure messages in
// place of the row's raw bytes.
void PrintTo(const SceneRow& row, std::ostream* out) { *out << row.caseId << " -> " << row.outcome << " at " << row.at; }

namespace {

class LevelScenes : public ::testing::TestWithParam<SceneRow> {};

// GoogleTest allows letters, digits and underscores here, so other characters become "_", and the
// index keeps rows of the same case apart. Row 0 with "C2.3" and "board" is named "R0_C2_3board".
std::string RowName(const ::testing::TestParamInfo<SceneRow>& info) {
    std::string name;
    for (char c : info.param.caseId) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    for (char c : info.param.outcome) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return "R" + std::to_string(info.index) + "_" + name;
}

TEST_P(LevelScenes, EachPlaysToItsOutcomeOnTime) {
    const SceneRow& row = GetParam();
    SceneDriver driver;
    driver.Open(row.caseId, row.variantId);
    ASSERT_NE(driver.Window(), nullptr) << driver.Log().Dump();
    ASSERT_EQ(driver.Window()->name, row.caseId) << driver.Log().Dump();
    if (row.act) row.act(driver);
    // Without a timeout of its own a row gets two seconds past its expected time, so a late
    // outcome is reported with its real time.
    const SceneOutcome* outcome = driver.RunToOutcome(row.timeout > 0 ? row.timeout : row.at + 2);
    ASSERT_NE(outcome, nullptr) << "no outcome by " << driver.Time() << " s\n" << driver.Log().Dump();
    EXPECT_EQ(outcome->kind, row.outcome);
    EXPECT_NEAR(outcome->at, row.at, Engine::World::FIXED_STEP + 1e-6) << outcome->kind;
    // Tests for the prefix "fail "; its five characters are dropped below, so "fail mouse" gives
    // the code "mouse".
    if (row.outcome.rfind("fail ", 0) == 0) {
        const std::string* caption = row.caption.empty() ? nullptr : Config::FindCaption(row.caption);
        // A caption key that Config does not know stops the test here, or it would be compared as
        // an empty caption.
        ASSERT_TRUE(row.caption.empty() || caption) << "no caption field " << row.caption;
        const std::string text = caption ? *caption : std::string();
        EXPECT_EQ(outcome->failInfo, Case::FailInfo(row.caseId, row.outcome.substr(5), text, Case::LEVEL_FAIL_REWARD));
        driver.Run(1.5);  // the panel's entrance
        EXPECT_EQ(driver.FailPanelCaption(), text);
    }
    if (row.check) row.check(driver);
    // The case the scene leads to is the content check's business, not the scene's.
    for (const auto& line : driver.Log().Lines())
        if (line.type != Engine::LogType::Log && line.text.find("no template named") == std::string::npos)
            ADD_FAILURE() << line.text << "\n" << driver.Log().Dump();
}

// GoogleTest evaluates this generator in InitGoogleTest, after static initialisation, so rows
// registered by other files are already in the list.
INSTANTIATE_TEST_SUITE_P(Rows, LevelScenes, ::testing::ValuesIn(SceneRows()), RowName);
// With no rows linked in, GoogleTest would otherwise add a failing test for the empty suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelScenes);

}  // namespace

// A mismatch is a non-fatal failure, so the caller carries on with its remaining checks.
void UserLevelIs(int32_t level) { EXPECT_EQ(UserProfile::GetUserLevel(), level); }

}  // namespace Vorlund::Brackwater::Testing
