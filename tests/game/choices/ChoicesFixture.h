/*
 * Gives tests of the choice screens a headless game to run in and a record of what leaves those
 * screens. The fixture writes window templates into a temporary folder, finds objects by path,
 * taps them on screen and reads their texts, while signals sent outwards end up as lines in the
 * exit log. Lookups throw when something is absent, so a test stops with a message instead of
 * following a null pointer. Preferences and remote values are installed as pointers to the
 * fixture's members and withdrawn before those members die.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/remote/IRemoteValues.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdService.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {

// What the choices send on to the rest of the game, as "Name(payload)" lines.
class ExitLog {
public:
    // Listeners are registered by this object's address, so each line here needs its twin in the
    // destructor; one left out would be called on a dead object.
    ExitLog() {
        Stick::Signals::Get<SwitchCaseSignal>().AddListener(this, &ExitLog::Switch);
        Stick::Signals::Get<TryAgainSignal>().AddListener(this, &ExitLog::TryAgain);
        Stick::Signals::Get<HomeSignal>().AddListener(this, &ExitLog::Home);
        Stick::Signals::Get<OpenMap>().AddListener(this, &ExitLog::Map);
        Stick::Signals::Get<RetryFromStartSignal>().AddListener(this, &ExitLog::FromStart);
        Stick::Signals::Get<LogAdPlace>().AddListener(this, &ExitLog::AdPlace);
        Stick::Signals::Get<MoneyFlyingEvent>().AddListener(this, &ExitLog::Coins);
        Stick::Signals::Get<OpenSlotCaseWithProperty>().AddListener(this, &ExitLog::Slot);
    }
    ~ExitLog() {
        Stick::Signals::Get<SwitchCaseSignal>().RemoveListener(this, &ExitLog::Switch);
        Stick::Signals::Get<TryAgainSignal>().RemoveListener(this, &ExitLog::TryAgain);
        Stick::Signals::Get<HomeSignal>().RemoveListener(this, &ExitLog::Home);
        Stick::Signals::Get<OpenMap>().RemoveListener(this, &ExitLog::Map);
        Stick::Signals::Get<RetryFromStartSignal>().RemoveListener(this, &ExitLog::FromStart);
        Stick::Signals::Get<LogAdPlace>().RemoveListener(this, &ExitLog::AdPlace);
        Stick::Signals::Get<MoneyFlyingEvent>().RemoveListener(this, &ExitLog::Coins);
        Stick::Signals::Get<OpenSlotCaseWithProperty>().RemoveListener(this, &ExitLog::Slot);
    }
    // A copy would never have been registered itself, yet its destructor would try to remove
    // listeners.
    ExitLog(const ExitLog&) = delete;
    ExitLog& operator=(const ExitLog&) = delete;

    // In the order of dispatch, for example "Switch(C3.2)" for item 2 of case C3.
    std::vector<std::string> lines;
    // The whole payload of the latest request, for what the line leaves out; null until one
    // arrives.
    std::shared_ptr<const Stick::CaseData> lastSwitch;
    std::shared_ptr<const SlotProperty> lastSlot;

private:
    void Switch(const std::shared_ptr<const Stick::CaseData>& request) {
        lastSwitch = request;
        lines.push_back("Switch(" + request->GetCaseId() + "." + std::to_string(request->GetItemId()) + ")");
    }
    void TryAgain() { lines.push_back("TryAgain"); }
    void Home() { lines.push_back("Home"); }
    void Map(const std::string& caseId) { lines.push_back("OpenMap(" + caseId + ")"); }
    void FromStart() { lines.push_back("RetryFromStart"); }
    void AdPlace(Analytics::AD_PLACE place) { lines.push_back("LogAdPlace(" + std::to_string(static_cast<int>(place)) + ")"); }
    void Coins(const std::shared_ptr<const MoneyFlyingInfo>& info) {
        lines.push_back("Coins(" + std::to_string(info->SpawnCount) + ")");
    }
    void Slot(const std::shared_ptr<const SlotProperty>& slot) {
        lastSlot = slot;
        lines.push_back("Slot(" + slot->SourceCaseId + ")");
    }
};

// Remote values a test sets by hand.
class FixedRemote final : public Analytics::IRemoteValues {
public:
    std::optional<int64_t> GetLong(std::string_view key) const override {
        // Any other key, and this one until a test sets a rate, reads as no value.
        return key == Config::KEY_INTERSTITIAL_RATE ? interstitialRate : std::nullopt;
    }
    std::optional<double> GetDouble(std::string_view) const override { return std::nullopt; }
    std::optional<int64_t> interstitialRate;
};

// A headless game without its scene: the real part templates beside windows a test writes,
// a profile in memory, recorded analytics and a scripted ad service.
class ChoicesFixture : public ::testing::Test {
protected:
    ChoicesFixture() {
        // Links the real parts in beside the test's own templates, so panels can be loaded from
        // them without a copy. This throws if the link cannot be made.
        std::filesystem::create_directory_symlink(Testing::HeadlessWorld::Resources("templates") / "parts",
                                                  templates.Path() / "parts");
        Engine::Prefs::Install(&store);
        recorder.Install();
    }
    ~ChoicesFixture() override {
        Config::AnalyticsAppIsReady = false;
        // Config keeps its settings beyond the test, and remote is destroyed right after this
        // body.
        Config::SetRemoteValues(nullptr);
        Engine::Prefs::Install(nullptr);
    }

    void WriteTemplate(const std::string& name, const std::string& json) {
        // The stream closes within the statement, so the template can be loaded right after, and
        // writing a name again replaces its file.
        std::ofstream(templates.Path() / (name + ".json")) << json;
    }

    void SetInterstitialRate(int64_t rate) {
        remote.interstitialRate = rate;
        Config::SetRemoteValues(&remote);
        // Raised last, once the rate is in place to be read.
        Config::AnalyticsAppIsReady = true;
    }

    Engine::SceneObject& Window() {
        Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        if (!window) throw std::runtime_error("no window is open:\n" + log.Dump());
        return *window;
    }
    Engine::SceneObject& Object(Engine::SceneObject& root, const std::string& path) {
        Engine::SceneObject* found = root.Find(path);
        if (!found) throw std::runtime_error("no object " + path + " in " + root.name);
        return *found;
    }
    template <typename T>
    T& Get(Engine::SceneObject& root, const std::string& path) {
        T* found = Object(root, path).GetComponent<T>();
        if (!found) throw std::runtime_error("no such component on " + path);
        return *found;
    }
    // Refers to the live text, so a caller that wants to compare before and after has to copy it.
    const std::string& TextOf(Engine::SceneObject& root, const std::string& path) {
        return Get<Engine::Text>(root, path).text;
    }
    // False also when the object itself is on but a parent is off.
    bool Shows(Engine::SceneObject& root, const std::string& path) { return Object(root, path).ActiveInHierarchy(); }

    // A finger on the element, as a player taps it: hit testing decides what it reaches.
    void Tap(Engine::SceneObject& root, const std::string& path) {
        // The path has to name an object with a Graphic, since the tap goes to the middle of its
        // screen rectangle. The frame afterwards lets the tap take effect.
        Engine::Input::Tap(Get<Engine::Graphic>(root, path).ScreenRect().Center());
        headless.Frame();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : recorder.Events()) names.push_back(event.Name);
        return names;
    }

    // The order matters: headless is built from the folder of templates, and exits, built last, is
    // the first to go.
    Testing::TempFolder templates;
    Testing::HeadlessWorld headless{templates.Path()};
    Testing::LogCapture log;
    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::ScriptedAdService ads;
    FixedRemote remote;
    ExitLog exits;
};

}  // namespace Vorlund::Brackwater
