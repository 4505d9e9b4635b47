#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/visual/Camera.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The gag is on screen when the panel comes: what each scene shows at its fail.
std::function<void(SceneDriver&)> Showing(std::vector<std::string> shown, std::vector<std::string> hidden = {}) {
    return [shown = std::move(shown), hidden = std::move(hidden)](SceneDriver& driver) {
        for (const std::string& path : shown) EXPECT_TRUE(driver.Shows(path)) << path;
        for (const std::string& path : hidden) EXPECT_FALSE(driver.Shows(path)) << path;
    };
}

// A chain of timed motions ends a frame late now and then (each leaves on the frame after
// its duration has passed).
constexpr double FRAME = 1.0 / 60;

constexpr const char* CASE29_TWIN = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.1";
constexpr const char* CASE30_TWIN = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.2";
constexpr const char* CASE32_TWIN = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.3.1";
constexpr const char* CASE33_TWIN = "0.2.0.0.3.2.0.0.0.3.0.0.0.0.3.2";

// The temple's view has risen and widened by the same amount: 330 frames of 0.02.
void TempleInView(SceneDriver& driver) {
    const Engine::Camera* camera = driver.Object("Camera").GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->transform().Position().y, 6.6, 0.05);
    EXPECT_NEAR(camera->orthographicSize, 6.4 + 6.6, 0.05);
}

// The camera has followed the sharks 4 a second for 3.6 s; each shark swims at its own speed
// between 3 and 5 a second, all of them on through the smoke.
void SharksSwamOn(SceneDriver& driver) {
    EXPECT_NEAR(driver.Object("Camera").transform.Position().x, 4 * 3.6, 0.1);
    std::vector<float> before;
    for (int i = 1; i <= 6; ++i) before.push_back(driver.Object("Sharks/Shark" + std::to_string(i)).transform.Position().x);
    driver.Run(1.0);
    for (int i = 1; i <= 6; ++i) {
        const float perSecond = driver.Object("Sharks/Shark" + std::to_string(i)).transform.Position().x - before[i - 1];
        EXPECT_GE(perSecond, 3.0f - 0.05f) << "shark " << i;
        EXPECT_LE(perSecond, 5.0f + 0.05f) << "shark " << i;
    }
}

SCENE_ROWS(Failb){
    {.caseId = "C24", .outcome = "fail div", .at = 9.0, .caption = "CASE24_CAPTION",
     .check = Showing({"Step2/Police1", "StickMan"}, {"Step1"})},
    {.caseId = "C27", .outcome = "fail smk", .at = 3.6, .caption = "CASE27_CAPTION", .check = SharksSwamOn},
    {.caseId = "C29", .outcome = "fail holy", .at = 8.5, .caption = "CASE29_CAPTION", .check = TempleInView},
    {.caseId = CASE29_TWIN, .outcome = "fail holy", .at = 8.5, .caption = "CASE29_CAPTION"},
    {.caseId = "C30", .outcome = "fail dis", .at = 3.0, .caption = "CASE30_CAPTION"},
    {.caseId = CASE30_TWIN, .outcome = "fail dis", .at = 3.0, .caption = "CASE30_CAPTION"},
    {.caseId = "C32", .outcome = "fail mask", .at = 0.75 + 1.7 + 1.5 + 3.0 + FRAME, .caption = "CASE32_CAPTION",
     .check = Showing({"Step3"}, {"Step1", "Step2"})},
    {.caseId = CASE32_TWIN, .outcome = "fail mask", .at = 0.75 + 1.7 + 1.5 + 3.0 + FRAME, .caption = "CASE32_CAPTION"},
    {.caseId = "C33", .outcome = "fail carry", .at = 12.2, .caption = "CASE33_CAPTION",
     .check = Showing({"Step4"}, {"Step1", "Step2", "Step3"})},
    {.caseId = CASE33_TWIN, .outcome = "fail carry", .at = 12.2, .caption = "CASE33_CAPTION"},
    {.caseId = "C42", .outcome = "fail 42tie", .at = 1.5, .caption = "CAPTION_C42"},
    {.caseId = "C49", .outcome = "fail 43SNAKE", .at = 1.5, .caption = "CAPTION_C49"},
    {.caseId = "C50", .outcome = "fail 50abyss", .at = 1.5, .caption = "CAPTION_C50"},
    {.caseId = "C52", .outcome = "fail 52hole", .at = 1.5, .caption = "CAPTION_C52"},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
