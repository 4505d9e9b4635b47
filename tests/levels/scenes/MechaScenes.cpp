#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "levels/common/TapHint.h"
#include "levels/prison/StickController.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The shot case hands the hero to the player once the policeman's gun is up.
void UntilTheGunIsUp(SceneDriver& driver) {
    const auto* hero = driver.Object("StickMan").GetComponent<StickController>();
    while (hero->Lock && driver.Time() < 10) driver.Frame();
}

void TapHeroAfter(SceneDriver& driver, double seconds) {
    UntilTheGunIsUp(driver);
    driver.Run(seconds);
    driver.Tap("StickMan");
}

void PulsesWere(SceneDriver& driver, int pulses) {
    EXPECT_EQ(driver.Window()->GetComponent<TapHint>()->PulseCount(), pulses);
}

// Three pulls on the line, each as soon as the last one lets go.
void ThreePulls(SceneDriver& driver) {
    driver.Run(1.0);
    for (int pull = 0; pull < 3; ++pull) {
        if (pull > 0) driver.Run(1.5);
        driver.Tap("StickMan");
    }
}

// The clock turns a full circle under the player's taps as soon as it shows.
void TurnTheClock(SceneDriver& driver) {
    while (!driver.Shows("Clock") && driver.Time() < 10) driver.Frame();
    for (int tap = 0; tap < 36; ++tap) driver.Tap("Clock");
}

SCENE_ROWS(Mecha){
    // The shot case and its twin in the first cell's corridor.
    {.caseId = "0.1.0", .outcome = "fail pol", .at = 9.6, .caption = "CASE1_CAPTION",
     .check = [](SceneDriver& d) { PulsesWere(d, StickController::TAP_PULSES); }},
    {.caseId = "C1.0", .outcome = "fail pol", .at = 9.6, .caption = "CASE1_CAPTION"},
    {.caseId = "0.1.0", .outcome = "board", .at = 7.05, .act = [](SceneDriver& d) { TapHeroAfter(d, 2.9); }},
    // The platform game and its twin.
    {.caseId = "C35", .outcome = "fail mario", .at = 19.62, .caption = "CASE35_CAPTION", .timeout = 50},
    {.caseId = "0.2.0.0.1.2.4.1", .outcome = "fail mario", .at = 19.62, .caption = "CASE35_CAPTION", .timeout = 50},
    // Tap counts: the lock, the fishing line, the clock.
    {.caseId = "C1", .outcome = "next 0", .at = 3.5, .act = [](SceneDriver& d) { d.Run(1.0); d.Tap("Lock"); }},
    {.caseId = "C26", .outcome = "fail fish", .at = 7.55, .caption = "CASE26_CAPTION", .act = ThreePulls},
    {.caseId = "0.2.0.0.3.2.0.0.0.1", .outcome = "fail fish", .at = 7.55, .caption = "CASE26_CAPTION", .act = ThreePulls},
    {.caseId = "C31", .outcome = "board", .at = 8.13, .act = TurnTheClock,
     .check = [](SceneDriver&) { UserLevelIs(15); }},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.3", .outcome = "board", .at = 8.13, .act = TurnTheClock,
     .check = [](SceneDriver&) { UserLevelIs(15); }},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
