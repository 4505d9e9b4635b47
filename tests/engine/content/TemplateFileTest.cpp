#include <gtest/gtest.h>

#include "engine/content/TemplateLibrary.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnreadableFile.h"

namespace Vorlund::Engine {
namespace {

// A template file the player's account may not read is named with the reason, not taken for missing.
TEST(TemplateFileTest, AnUnreadableTemplateIsAnErrorWithTheReason) {
    Testing::HeadlessWorld headless{Testing::HeadlessWorld::Fixtures("templates")};
    Testing::UnreadableFile unreadable(TemplateLibrary::Root() / "Hall.json");
    Testing::LogCapture log;
    TemplateLibrary::ClearCache();
    EXPECT_EQ(TemplateLibrary::Load("Hall"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, {"Hall.json", "cannot be read (Permission denied)"})) << log.Dump();
    TemplateLibrary::ClearCache();
}

}  // namespace
}  // namespace Vorlund::Engine
