/*
 * Registers four rows played without input: two boards that come after a second, and two cases
 * that move on by themselves.
 */
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// No row sets a timeout, so C6.0 gets 7 + 2 = 9 s.
SCENE_ROWS(FirstCell){
    {.caseId = "C0", .outcome = "board", .at = 1.0, .check = [](SceneDriver&) { UserLevelIs(10); }},
    {.caseId = "0", .outcome = "board", .at = 1.0, .check = [](SceneDriver&) { UserLevelIs(10); }},
    {.caseId = "C6", .outcome = "next 0", .at = 3.0,
     .check = [](SceneDriver&) { EXPECT_TRUE(UserProfile::IsFinishTutorialOld()); }},
    {.caseId = "C6.0", .outcome = "next 0", .at = 7.0},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
