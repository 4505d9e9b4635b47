/*
 * Builds a small game scene around the controller. The suite writes its own window templates into
 * a temporary folder once, and a test gets a fresh store, analytics recorder, ad service and
 * headless world reading that folder. A test first sets the profile and the clock, then calls
 * StartGame, which instantiates the scene and runs one frame; after that it can look at the
 * current window, the panels and the pending notifications. Preferences, the log handler and two
 * static settings outlive a test object, so the destructor puts them back.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/CaseController.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {

// Every test starts on this local time; earlier runs are set up before it.
inline const LocalDateTime NOW = At(12, 0, 0, 4);
// Differs from Config::BEGIN_MONEY, which is 5, so money kept from an earlier run can be told from
// the starting amount.
inline constexpr int32_t EARLIER_MONEY = 3;

// A game scene like the real one, with bare panels, beside small windows: empty ones for every
// first window the controller may open, case windows with and without a board, the popups.
inline constexpr const char* GAME_SCENE = R"({ "name": "GameScene",
  "components": [
    { "type": "CaseController", "failPanelObj": "@FailPanel", "successPanelObj": "@SuccessPanel",
      "coinPanel": "@CoinPanel", "notificationConsole": "@Notifications:NotificationConsole" } ],
  "children": [
    { "name": "FailPanel", "active": false,
      "components": [ { "type": "FailPanel", "captionText": "@FailPanel/Caption:Text", "moneyText": "@FailPanel/Money:Text" } ],
      "children": [ { "name": "Caption", "components": [ { "type": "Text" } ] },
                    { "name": "Money", "components": [ { "type": "Text" } ] } ] },
    { "name": "SuccessPanel", "active": false },
    { "name": "CoinPanel", "active": false },
    { "name": "Notifications",
      "components": [ { "type": "NotificationConsole", "manager": "@Notifications/LocalNotifications:LocalNotificationsManager" } ],
      "children": [ { "name": "LocalNotifications", "components": [ { "type": "LocalNotificationsManager" } ] } ] } ] })";

class CaseControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        // The process id in the name keeps test processes that run at the same time from
        // overwriting or removing one another's templates.
        templates = fs::temp_directory_path() / ("tollybrook-case-controller-" + std::to_string(::getpid()));
        fs::create_directories(templates);
        Write("GameScene", GAME_SCENE);
        for (const char* window : {"Home", "IntroGame", "Q5", "Custom"}) {
            Write(window, std::string(R"({ "name": ")") + window + R"(" })");
        }
        // The case id equals the window name, so a window opened by name also holds the case of
        // that id.
        for (const char* window : {"C1", "C6", "C0.4", "Map", "Slot"}) {
            Write(window, std::string(R"({ "name": ")") + window + R"(", "components": [ { "type": "Case", "caseId": ")" +
                              window + R"(" } ] })");
        }
        // C0 is the case window with a Selection child, the board; the case windows written above
        // have no children.
        Write("C0", R"({ "name": "C0", "components": [ { "type": "Case", "caseId": "C0", "description": 0 } ],
                        "children": [ { "name": "Selection" } ] })");
    }
    // The temporary stream closes at the end of the statement, so the template is complete on disk
    // before the next call. The name must match the one passed to TemplateLibrary::Load, as
    // "GameScene" does.
    static void Write(const std::string& name, const std::string& json) {
        std::ofstream(templates / (name + ".json")) << json;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(templates); }

    CaseControllerTest() {
        Engine::Prefs::Install(&store);
        recorder.Install();
        // The schedule is kept in a file, apart from the store, so one left by an earlier test has
        // to be removed here. Removing a file that does not exist is no error.
        std::filesystem::remove(Notifications::LocalNotificationsManager::File());
        headless.clock().Set(NOW.Seconds());
    }
    // The scene goes first, while the store is still installed, and the store is uninstalled last,
    // before the member it points to is destroyed.
    ~CaseControllerTest() override {
        EndGame();
        // These two are static, so a value set by one test would otherwise steer how the next game
        // starts.
        CaseController::startWindow.reset();
        Config::FIRST_SELECT = false;
        Engine::Logger::SetHandler(nullptr);  // the controller installed the game's log filter
        Engine::Prefs::Install(nullptr);
    }

    // What an earlier run left: the first-run mark, money, spins counted from `spinStamp`, the
    // first start at `firstStart`.
    void LeaveEarlierRun(int32_t spins, LocalDateTime spinStamp, LocalDateTime firstStart = At(10, 0, 0, 1)) {
        UserProfile::SetFirstTime();
        UserProfile::SetMoney(EARLIER_MONEY, false);
        UserProfile::SetSpin(spins);
        // SaveTime and SaveFirstTime take no time of their own, so the clock is moved to each
        // stamp before the call. The last Set returns to NOW; without it the game would start at
        // the moment of the first start.
        headless.clock().Set(spinStamp.Seconds());
        Util::SaveTime(false);
        headless.clock().Set(firstStart.Seconds());
        Util::SaveFirstTime();
        headless.clock().Set(NOW.Seconds());
    }

    // Creates the game scene (the controller wakes) and runs its first frame (it starts).
    void StartGame() {
        // A failed ASSERT leaves this function but not the test that called it.
        scene = Engine::TemplateLibrary::Load("GameScene")->Instantiate(headless.world());
        ASSERT_NE(scene, nullptr);
        controller = scene->GetComponent<CaseController>();
        ASSERT_NE(controller, nullptr);
        headless.Frame();
    }
    // The game scene goes, and with it the window and popups it opened.
    void EndGame() {
        // A test may end the game itself and start another on the same store; the destructor's
        // call then finds no scene and does nothing. The pointers are cleared because their
        // objects are gone after the collection.
        if (!scene) return;
        Stick::Navigator::CloseCurrentWindow();
        headless.world().Destroy(scene);
        headless.world().CollectGarbage();
        scene = nullptr;
        controller = nullptr;
    }
    // Needs a started game, as controller is null before StartGame and after EndGame.
    bool Generating() const { return controller->IsInvoking(CaseController::GENERATE_SPIN); }
    Engine::SceneObject* Panel(std::string_view name) const { return scene->Find(name); }
    // Gives an empty string when no window is open, so a test can compare names without a null
    // check.
    static std::string CurrentWindow() {
        const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        return window ? window->name : std::string();
    }
    // The list belongs to the manager inside the scene, so read it before EndGame destroys that
    // manager.
    const std::vector<Notifications::GameNotification>& Pending() const {
        return scene->Find("Notifications/LocalNotifications")
            ->GetComponent<Notifications::LocalNotificationsManager>()
            ->PendingNotifications();
    }

    static inline std::filesystem::path templates;
    // Members are destroyed in reverse order, so the world goes before the ads, the recorder and
    // the store.
    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::ScriptedAdService ads;
    Testing::HeadlessWorld headless{templates};
    Engine::SceneObject* scene = nullptr;
    CaseController* controller = nullptr;
};

}  // namespace Vorlund::Brackwater
