#include <gtest/gtest.h>

#include "framework/types/CaseData.h"
#include "framework/types/ChestData.h"

namespace Vorlund::Brackwater {
namespace {

// Item keys are stored in the profile; their shape must not drift.
TEST(RecordsTest, ChestItemKeyIsCaseIdUnderscoreItem) {
    EXPECT_EQ(ChestData("0.2.0.0.1.2", 3).ItemKey, "0.2.0.0.1.2_3");
    EXPECT_EQ(ChestData("Home", 1).ItemKey, "Home_1");
}

// The controller changes a request's properties; another request must not see that.
TEST(RecordsTest, EachCaseRequestHasItsOwnProperties) {
    Stick::CaseData first("C7", 3, Stick::CASE_TYPE::NONE);
    Stick::CaseData second("C7", 3, Stick::CASE_TYPE::NONE);
    first.Properties->startType = Analytics::START_CASE_TYPE::RESTART;
    EXPECT_EQ(second.Properties->startType, Analytics::START_CASE_TYPE::NORMAL_FLOW);
}

}  // namespace
}  // namespace Vorlund::Brackwater
