#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = 1 / 60.0;

// Ten taps on the spring, a frame apart, half a second in.
void CompressTheSpring(SceneDriver& driver) {
    driver.Run(0.5);
    for (int i = 0; i < 10; ++i) driver.Tap("Step1/Spring");
}

SCENE_ROWS(Flows){
    // The lift hall: the run (3 s in, 3 s of running, 4 s looking), after the portal arrival
    // (6 s, its fade ending a frame past its 2 s) and 0.5 s more for any other variant.
    {.caseId = "C7", .outcome = "board", .at = 10.0, .variantId = 0},
    {.caseId = "C7", .outcome = "board", .at = 13.5 + FRAME, .variantId = 1},
    {.caseId = "C7", .outcome = "board", .at = 13.5 + FRAME, .variantId = -1},
    // The roof: stairs, the spring or the portal, then the jump quiz.
    {.caseId = "C16", .outcome = "popup Q6", .at = 1.0, .check = [](SceneDriver&) { UserLevelIs(12); },
     .variantId = 0},
    {.caseId = "C16", .outcome = "popup Q6", .at = 1.0, .variantId = 2},
    {.caseId = "C16", .outcome = "popup Q6", .at = 6.0, .variantId = 3},
    {.caseId = "C16", .outcome = "popup Q6", .at = 6.5 + 10 / 60.0, .act = CompressTheSpring, .variantId = 1},
    // The portal guns: the 1.6 s shot, a frame, 2.5 + 0.5 s of walking, 2 s of fading, 1 s gone.
    {.caseId = "C2.3", .outcome = "next 0", .at = 7.6 + FRAME},
    {.caseId = "C11.0.0.3", .outcome = "next 0", .at = 7.6 + FRAME},
    // The island: landing (2 + 1.8 + 1 s) or back from a run.
    {.caseId = "C43", .outcome = "board", .at = 4.8, .check = [](SceneDriver&) { UserLevelIs(13); }, .variantId = 0},
    {.caseId = "C43", .outcome = "board", .at = 0.3, .variantId = 1},
    // The channel: the boat's bow, 7.1 units from the shore or 2.95 from the whirlpool, at 3 a second.
    {.caseId = "C40", .outcome = "next 0", .at = 2.36},
    {.caseId = "0.2.0.0.3.2.0.0.0.2", .outcome = "fail eddy", .at = 0.98},
    {.caseId = "0.2.0.0.3.2.0.0.0.3", .outcome = "next 0", .at = 2.36},
    // The boat before the shark: a second of rowing from its first frame, then the shark quiz.
    {.caseId = "C39.0", .outcome = "popup Q4", .at = 1.0 + FRAME},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
