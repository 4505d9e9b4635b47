#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/FailPanel.h"
#include "game/flow/CaseController.h"
#include "game/flow/Config.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdService.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {

// The fail-info texts the game sent, in order.
struct FailInfoLog {
    FailInfoLog() { Stick::Signals::Get<ShowFailSignal>().AddListener(this, &FailInfoLog::Fail); }
    ~FailInfoLog() { Stick::Signals::Get<ShowFailSignal>().RemoveListener(this, &FailInfoLog::Fail); }
    FailInfoLog(const FailInfoLog&) = delete;
    FailInfoLog& operator=(const FailInfoLog&) = delete;
    void Fail(const std::string& info) { infos.push_back(info); }
    std::vector<std::string> infos;
};

// The game scene with its root controller and panels, the real parts and quiz templates,
// beside small case windows a test writes: a quiz is opened over a case and its outcome
// reaches the controller as it does in play.
class QuizFixture : public ::testing::Test {
protected:
    QuizFixture() {
        namespace fs = std::filesystem;
        const fs::path real = Testing::HeadlessWorld::Resources("templates");
        for (const auto& entry : fs::directory_iterator(real))
            fs::create_symlink(entry.path(), templates.Path() / entry.path().filename());
        Engine::Prefs::Install(&store);
        recorder.Install();
        Engine::TemplateLibrary::ClearCache();
    }
    ~QuizFixture() override {
        EndGame();
        Engine::Logger::SetHandler(nullptr);
        Engine::TemplateLibrary::ClearCache();
        Engine::Prefs::Install(nullptr);
    }

    // The game scene goes with its windows and popups, so that a test may open a case afresh.
    void EndGame() {
        if (!scene) return;
        Stick::Navigator::CloseCurrentWindow();
        headless.world().Destroy(scene);
        headless.world().CollectGarbage();
        scene = nullptr;
        controller = nullptr;
    }

    // A template of the test's own; it replaces a real one of the same name.
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::filesystem::remove(templates.Path() / (name + ".json"));
        std::ofstream(templates.Path() / (name + ".json")) << json;
    }

    // The game scene up and `caseId` opened as the current window, as the controller does.
    void OpenCase(const std::string& caseId) {
        scene = Engine::TemplateLibrary::Load("GameScene")->Instantiate(headless.world());
        ASSERT_NE(scene, nullptr) << log.Dump();
        controller = scene->GetComponent<CaseController>();
        headless.Frame();
        Stick::Navigator::CloseCurrentWindow();
        Stick::Navigator::OpenWindow(caseId);
        headless.Frame();
        ASSERT_EQ(CurrentWindow(), caseId) << log.Dump();
    }

    static std::string CurrentWindow() {
        const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        return window ? window->name : std::string();
    }
    static Engine::SceneObject* Popup() { return Stick::Navigator::CurrentPopup(); }
    static bool WindowShows() {
        const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        return window && window->ActiveSelf();
    }

    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* root = Popup() ? Popup() : Stick::Navigator::CurrentWindow();
        Engine::SceneObject* found = root ? root->Find(path) : nullptr;
        if (!found) throw std::runtime_error("no object " + path + ":\n" + log.Dump());
        return *found;
    }
    bool Shows(const std::string& path) { return Object(path).ActiveInHierarchy(); }

    // A finger where the element is drawn: hit testing decides what it reaches.
    void TapAt(Engine::Vector2 screen) {
        Engine::Input::Tap(screen);
        headless.Frame();
    }
    void Tap(const std::string& path) {
        auto* graphic = Object(path).GetComponent<Engine::Graphic>();
        if (!graphic) throw std::runtime_error("nothing drawn at " + path);
        TapAt(graphic->ScreenRect().Center());
    }

    bool FailPanelShows() const { return controller && controller->failPanelObj && controller->failPanelObj->ActiveSelf(); }
    FailPanel& Fails() const { return *controller->failPanelObj->GetComponent<FailPanel>(); }

    std::vector<int64_t> QuizEvents(const char* parameter) const {
        std::vector<int64_t> values;
        for (const auto& event : recorder.Events("quiz"))
            for (const auto& p : event.Parameters)
                if (p.Name == parameter) values.push_back(std::get<int64_t>(p.Value));
        return values;
    }

    Testing::TempFolder templates;
    Testing::HeadlessWorld headless{templates.Path()};
    Testing::LogCapture log;
    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::ScriptedAdService ads;
    FailInfoLog fails;
    Engine::SceneObject* scene = nullptr;
    CaseController* controller = nullptr;
};

}  // namespace Vorlund::Brackwater
