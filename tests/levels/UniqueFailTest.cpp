#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Plays every fail row of every region in one profile, twice: each (case, fail code) pair is
// booked as a unique fail the first time only, so replays and retries add nothing.
TEST(UniqueFail, EachFailSceneCountsOncePerCaseAndCode) {
    std::vector<const SceneRow*> fails;
    for (const SceneRow& row : SceneRows())
        if (row.outcome.rfind("fail ", 0) == 0) fails.push_back(&row);
    ASSERT_FALSE(fails.empty());

    SceneDriver driver;
    std::set<std::pair<std::string, std::string>> booked;
    for (int round = 0; round < 2; ++round) {
        for (const SceneRow* row : fails) {
            SCOPED_TRACE(row->caseId + " " + row->outcome + (round ? " (replay)" : ""));
            const std::string code = row->outcome.substr(5);
            driver.Open(row->caseId, row->variantId);
            if (row->act) row->act(driver);
            const SceneOutcome* outcome = driver.RunToOutcome(row->timeout > 0 ? row->timeout : row->at + 2);
            ASSERT_NE(outcome, nullptr) << driver.Log().Dump();
            ASSERT_EQ(outcome->kind, row->outcome);
            EXPECT_TRUE(UserProfile::IsFailPassed(row->caseId, code));
            booked.insert({row->caseId, code});
            EXPECT_EQ(UserProfile::GetTotalUniqueFail(), static_cast<int32_t>(booked.size()));
        }
    }
    EXPECT_EQ(UserProfile::IsArchivementGot(ARCHIVE_TYPE::PRISON_MASTER),
              booked.size() >= static_cast<std::size_t>(Config::UNIQUE_FAIL_MINIMUM));
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
