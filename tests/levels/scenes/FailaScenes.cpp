#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The prison's failure scenes, each on its chapter case and its twin in the first prison's tree.
SCENE_ROWS(PrisonFails){
    {.caseId = "C3", .outcome = "fail wash", .at = 3.0, .caption = "CASE3_CAPTION"},
    {.caseId = "0.2.0.0.2", .outcome = "fail wash", .at = 3.0, .caption = "CASE3_CAPTION"},
    // Four turns at 2/3 of a unit a frame: 23 frames to the first, 46 for each run across (the
    // group overshoots each end), and the fail in the frame after the fourth.
    {.caseId = "C4", .outcome = "fail mouse", .at = (23 + 3 * 46) / 60.0, .caption = "CASE4_CAPTION"},
    {.caseId = "C8.1", .outcome = "fail up", .at = 3.0, .caption = "CASE8_UP_CAPTION"},
    {.caseId = "0.2.0.0.1.2.3", .outcome = "fail up", .at = 3.0, .caption = "CASE8_UP_CAPTION"},
    {.caseId = "C16.3", .outcome = "fail fall", .at = 2.1, .caption = "CASE8_DOWN_CAPTION"},
    {.caseId = "C10", .outcome = "fail lunch", .at = 3.5, .caption = "CASE10_CAPTION"},
    {.caseId = "0.2.0.0.1.2.2", .outcome = "fail lunch", .at = 3.5, .caption = "CASE10_CAPTION"},
    {.caseId = "C12", .outcome = "fail Hat", .at = 14.65, .caption = "CASE12_CAPTION"},
    {.caseId = "0.2.0.0.1.2.4.2.1", .outcome = "fail Hat", .at = 14.65, .caption = "CASE12_CAPTION"},
    {.caseId = "C13.0", .outcome = "fail CLoak", .at = 10.2, .caption = "CASE13_CAPTION"},
    {.caseId = "0.2.0.0.1.2.4.2.2", .outcome = "fail CLoak", .at = 10.2, .caption = "CASE13_CAPTION"},
    {.caseId = "C17", .outcome = "fail para", .at = 6.0, .caption = "CASE17_CAPTION"},
    {.caseId = "0.2.0.0.1.1.1", .outcome = "fail para", .at = 6.0, .caption = "CASE17_CAPTION"},
    {.caseId = "C18", .outcome = "fail spider", .at = 3.8, .caption = "CASE18_CAPTION"},
    {.caseId = "0.2.0.0.1.1.2", .outcome = "fail spider", .at = 3.8, .caption = "CASE18_CAPTION"},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
