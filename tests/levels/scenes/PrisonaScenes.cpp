#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

void TapAfterHalfASecond(SceneDriver& d, const char* prop) {
    d.Run(0.5);
    d.Tap(prop);
}

// The lift: button at 1, car down for 1.25 from 4, in the car at 5.75, board 1.5 later; the
// car's motion is left in the frame after its last move.
constexpr double LIFT_BOARD_AT = 1 + 3 + 1.25 + 0.5 + 1.5 + 1.0 / 60;
// The pipes: out of the pile for 0.3, then the surroundings pass by for 4.8.
constexpr double PIPE_BOARD_AT = 0.3 + 4.8;

SCENE_ROWS(Prisona){
    {.caseId = "C2", .outcome = "board", .at = 1.0},
    {.caseId = "0.2.0.0.1.2.4.2", .outcome = "board", .at = 1.0},
    {.caseId = "C6.0.0", .outcome = "board", .at = PIPE_BOARD_AT},
    {.caseId = "C22.0", .outcome = "board", .at = PIPE_BOARD_AT},
    {.caseId = "C9", .outcome = "board", .at = LIFT_BOARD_AT, .check = [](SceneDriver&) { UserLevelIs(11); }},
    {.caseId = "0.2.0.0.1.2", .outcome = "board", .at = LIFT_BOARD_AT, .check = [](SceneDriver&) { UserLevelIs(11); }},
    // 7 s of falling, the balloon's last growth (a third of a second here), 2 s rising.
    {.caseId = "C8", .outcome = "next 1", .at = 9.3},
    // Nothing the player does in the shaft changes where it leads.
    {.caseId = "C8", .outcome = "next 1", .at = 9.3, .act = [](SceneDriver& d) {
         for (int i = 0; i < 12; ++i) {
             d.Run(0.5);
             d.Tap("StickMan/Balloon");
         }
     }},
    {.caseId = "C22", .outcome = "next 0", .at = 3 + 4.5},
    {.caseId = "0.2.0.0.1.2.1", .outcome = "next 0", .at = 1.5},
    {.caseId = "0.2.0.0.1.2.4", .outcome = "next 1", .at = 0.5,
     .act = [](SceneDriver& d) { TapAfterHalfASecond(d, "Storeroom/Gun"); }},
    {.caseId = "0.2.0.0.1.2.4", .outcome = "next 2", .at = 0.5,
     .act = [](SceneDriver& d) { TapAfterHalfASecond(d, "Storeroom/Mask"); }},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
