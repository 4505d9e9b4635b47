#include <gtest/gtest.h>

#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Taps on the fire, a second apart from 3 s after it started: enough to hold it under the
// size at which he burns until the board comes.
void TapTheFireDown(SceneDriver& scene) {
    scene.Run(7);
    for (int i = 0; i < 3; ++i) {
        scene.Tap("Stake/Pyre");
        scene.Run(1);
    }
}

SCENE_ROWS(Mechb){
    // The shark: a press within 3.5 s, or its lunge (0.2 s) and the fail a second later.
    {.caseId = "C25.0", .outcome = "board", .at = 1.0, .act = [](SceneDriver& s) { s.Run(1.0); s.TapAt({360, 900}); }},
    {.caseId = "C25.0", .outcome = "fail shark", .at = 4.7, .caption = "CASE25_SHARK_CAPTION"},
    {.caseId = "0.2.0.0.3.2.0.0.0", .outcome = "fail shark", .at = 4.7, .caption = "CASE25_SHARK_CAPTION"},
    // Levitation has no way to win.
    {.caseId = "C15", .outcome = "fail med", .at = 13.57, .caption = "CASE15_CAPTION"},
    {.caseId = "0.2.0.0.3.1", .outcome = "fail med", .at = 13.57, .caption = "CASE15_CAPTION"},
    // The stake: the fire starts at 4 s; untouched, he burns at 12 s and the fail comes 3 s later.
    {.caseId = "C28", .outcome = "fail fire", .at = 15.0, .caption = ""},
    {.caseId = "C28", .outcome = "board", .at = 14.0, .act = TapTheFireDown},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0.0.0.0", .outcome = "board", .at = 14.0, .act = TapTheFireDown},
    {.caseId = "C51", .outcome = "fail fire", .at = 15.0, .caption = "", .check = [](SceneDriver&) { UserLevelIs(14); }},
    {.caseId = "C51", .outcome = "board", .at = 14.0, .act = TapTheFireDown},
    // The recycle bin: untouched, he sinks back and goes on; a tap gives him away.
    {.caseId = "C21", .outcome = "next 0", .at = 12.67},
    {.caseId = "C21", .outcome = "fail ofcer", .at = 6.0, .caption = "CASE21_CAPTION",
     .act = [](SceneDriver& s) { s.Run(4.0); s.Tap("Camera/TapPlace"); }},
    // The two endings.
    {.caseId = "0.2.0.0.1.2.1.0", .outcome = "success", .at = 22.02,
     .check = [](SceneDriver&) { EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::UP_ENDING)); }},
    {.caseId = "0.2.0.0.1.2.4.2.3", .outcome = "success", .at = 10.5,
     .check = [](SceneDriver&) { EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::BACKDOOR_ENDING)); }},
    // The rain quiz left alone runs out of time.
    {.caseId = "C34", .outcome = "fail 34rain", .at = 120.0, .caption = "CASE34_CAPTION",
     .check = [](SceneDriver&) { UserLevelIs(16); }, .timeout = 123},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.3.3", .outcome = "fail 34rain", .at = 120.0, .caption = "CASE34_CAPTION",
     .timeout = 123},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
