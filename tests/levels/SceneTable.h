#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Engine {
class SceneObject;
}

namespace Vorlund::Brackwater {

class CaseController;

namespace Testing {

class SceneDriver;

// One scene played headless to its outcome. Rows of every region register with SCENE_ROWS;
// one parameterised test plays them all.
struct SceneRow {
    std::string caseId;
    // "board" (the case's board became active), "next N" (NavigateNext(N); AutoNext is
    // "next 0"), "fail CODE", "success", "popup NAME" (a quiz or the running popup opened).
    std::string outcome;
    double at = 0;  // seconds after the window opened; within one frame
    // Fail rows: the configuration field of the caption the fail panel must show ("" for none).
    std::string caption = {};
    // Player input before the outcome (taps, drags, waits); the outcome is looked for in
    // every frame the driver runs.
    std::function<void(SceneDriver&)> act = {};
    // Runs once the outcome came (milestones, what the scene shows).
    std::function<void(SceneDriver&)> check = {};
    // The variant the previous case hands over; none: opened without properties.
    std::optional<int32_t> variantId = {};
    double timeout = 0;  // seconds to wait for the outcome; 0: at + 2
};

std::vector<SceneRow>& SceneRows();
void PrintTo(const SceneRow& row, std::ostream* out);

struct SceneRowsRegistrar {
    SceneRowsRegistrar(std::initializer_list<SceneRow> rows);
};

// What the game scene heard from the case, in order.
struct SceneOutcome {
    std::string kind;  // as SceneRow::outcome
    double at = 0;
    std::string failInfo;
};

// The game scene with its controller and panels, a case opened as the controller opens it,
// and the clock running frame by frame while watching for the case's outcome.
class SceneDriver {
public:
    SceneDriver();
    ~SceneDriver();
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;

    void Open(const std::string& caseId, std::optional<int32_t> variantId = {});
    // Runs frames until `seconds` more have passed, recording outcomes.
    void Run(double seconds);
    void Frame();
    // Runs until the first outcome or the timeout (seconds after opening).
    const SceneOutcome* RunToOutcome(double timeout);
    double Time() const;  // seconds since the window opened

    Engine::SceneObject* Window() const;
    Engine::SceneObject& Object(const std::string& path) const;  // under the window (or popup)
    bool Shows(const std::string& path) const;
    // A finger on what is drawn at the object (its world position through the main camera,
    // or its rectangle for an interface element); on a board's card, once the board takes taps.
    void Tap(const std::string& path);
    void TapAt(Engine::Vector2 screen);
    Engine::Vector2 ScreenOf(const std::string& path) const;
    // A finger pressed at `from`, moved in steps to `to` (screen pixels), lifted.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10);

    const std::vector<SceneOutcome>& Outcomes() const { return outcomes_; }
    std::string FailPanelCaption() const;
    CaseController* Controller() const { return controller_; }
    Vorlund::Testing::LogCapture& Log() { return log_; }
    Vorlund::Testing::AnalyticsRecorder& Analytics() { return recorder_; }
    Vorlund::Testing::HeadlessWorld& Headless() { return headless_; }

private:
    struct Listeners;
    void Watch();

    Vorlund::Testing::LogCapture log_;
    Engine::KeyValueStore store_;
    Vorlund::Testing::AnalyticsRecorder recorder_;
    Vorlund::Testing::ScriptedAdService ads_;
    Vorlund::Testing::HeadlessWorld headless_;
    std::unique_ptr<Listeners> listeners_;
    Engine::SceneObject* scene_ = nullptr;
    CaseController* controller_ = nullptr;
    std::string caseId_;
    std::uint64_t openedFrames_ = 0, frames_ = 0;
    bool boardSeen_ = false;
    std::string popupSeen_;
    std::vector<SceneOutcome> outcomes_;
};

// A milestone check for a row: the profile's user level is `level`.
void UserLevelIs(int32_t level);

}  // namespace Testing
}  // namespace Vorlund::Brackwater

#define TOLLYBROOK_SCENE_ROWS_JOIN(a, b) a##b
#define SCENE_ROWS(Name) \
    static const ::Vorlund::Brackwater::Testing::SceneRowsRegistrar TOLLYBROOK_SCENE_ROWS_JOIN(Name, SceneRowsRegistrar)
