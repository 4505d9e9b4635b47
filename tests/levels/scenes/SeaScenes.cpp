#include <functional>
#include <string>

#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Where the story goes from the case's single continuation.
std::function<void(SceneDriver&)> LeadsTo(std::string caseId, std::string target) {
    return [caseId, target](SceneDriver&) { EXPECT_EQ(Config::RetargetCase(caseId + ".0"), target); };
}

// The hero dives into the pile of leaves a moment after the drums start.
void DiveIntoThePile(SceneDriver& scene) {
    scene.Run(1.0);
    scene.Tap("Pile");
}

// The case goes on while the second shark is still on its way.
void SecondSharkStillSwims(SceneDriver& scene) {
    scene.Run(6.0);
    const float x = scene.Object("Shark2").transform.localPosition.x;
    scene.Frame();
    EXPECT_LT(scene.Object("Shark2").transform.localPosition.x, x);
}

void WhereAmIFound(SceneDriver& scene) {
    scene.Tap("Sign");
    DiveIntoThePile(scene);
}

SCENE_ROWS(Sea){
    {.caseId = "0.2.0.0.3", .outcome = "board", .at = 2.0},
    {.caseId = "0.2.0.0.3.2", .outcome = "next 0", .at = 2.0,
     .check = LeadsTo("0.2.0.0.3.2", "0.2.0.0.3.2.0")},
    {.caseId = "0.2.0.0.3.2.0", .outcome = "next 0", .at = 3.0,
     .check = LeadsTo("0.2.0.0.3.2.0", "0.2.0.0.3.2.0.0")},
    {.caseId = "0.2.0.0.3.2.0.0", .outcome = "next 0", .at = 2.0,
     .check = LeadsTo("0.2.0.0.3.2.0.0", "0.2.0.0.3.2.0.0.0")},
    {.caseId = "C25", .outcome = "next 0", .at = 5.0, .check = LeadsTo("C25", "C25.0")},
    // Goes on when the fast shark stops, 2.5 s into the second phase; each motion ends in the
    // frame after its time and one frame passes between the phases.
    {.caseId = "C39", .outcome = "next 0", .at = 6.05, .act = SecondSharkStillSwims,
     .check = LeadsTo("C39", "C39.0")},
    {.caseId = "C40.0", .outcome = "next 0", .at = 1.5, .check = LeadsTo("C40.0", "C40.0.0")},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0", .outcome = "next 0", .at = 1.5,
     .check = LeadsTo("0.2.0.0.3.2.0.0.0.3.0", "0.2.0.0.3.2.0.0.0.3.0.0")},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0.0", .outcome = "next 0", .at = 1.0, .act = DiveIntoThePile,
     .check = LeadsTo("0.2.0.0.3.2.0.0.0.3.0.0", "0.2.0.0.3.2.0.0.0.3.0.0.0")},
    {.caseId = "C40.0.0", .outcome = "next 0", .at = 1.0, .act = WhereAmIFound,
     .check = [](SceneDriver&) { EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::WHERE_AM_I)); }},
    {.caseId = "0.2.0.0.3.2.0.0.0.3.0.0.0", .outcome = "next 0", .at = 1.5,
     .check = LeadsTo("0.2.0.0.3.2.0.0.0.3.0.0.0", "0.2.0.0.3.2.0.0.0.3.0.0.0.0")},
    {.caseId = "C40.0.0.0", .outcome = "board", .at = 1.0, .variantId = 0},
    {.caseId = "C41", .outcome = "board", .at = 1.0, .variantId = 0},
    {.caseId = "C44", .outcome = "board", .at = 0.5},
    {.caseId = "C45", .outcome = "board", .at = 0.5},
    {.caseId = "C46", .outcome = "board", .at = 0.5},
    {.caseId = "C47", .outcome = "board", .at = 0.5},
    {.caseId = "C48", .outcome = "board", .at = 0.5},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
