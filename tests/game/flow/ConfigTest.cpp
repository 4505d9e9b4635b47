/*
 * Checks Config's lookup rules and tables: which window a case choice leads to, the item keys and
 * fail captions, the slot rewards, and the values a remote service may override. Config keeps all
 * this in static members, so tests that change the previous case or the remote setup put it back,
 * and the slot tables are rebuilt by Config itself. The remote tests put a fake service behind
 * Config and compare each property with its built-in or its remote value.
 */
#include "game/flow/Config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <regex>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "framework/types/ItemKey.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::CASE_TYPE;
using Stick::CaseData;

// The window a switch request opens: the controller's two steps.
std::string NextWindow(const CaseData& request) { return Config::RetargetCase(Config::GetTargetCase(request)); }

// One request with the result of each step: target is what GetTargetCase gives, window what
// RetargetCase makes of it.
struct SwitchCase {
    std::string caseId;
    int32_t itemId;
    CASE_TYPE type;
    std::string target;
    std::string window;
};

TEST(ConfigCaseGraphTest, SwitchRequestLeadsToTargetAndWindow) {
    // The target is the trimmed ID, a dot and the item: " C7 " with 3 gives "C7.3", which the jump
    // table sends to "C38". A target without a jump, such as "C38.1", is its own window.
    // SLOT_BACKWORD ignores ID and item, and SLOT_FORWARD gives an empty result here because
    // previousCase is empty.
    const SwitchCase cases[] = {
        {" C7 ", 3, CASE_TYPE::NONE, "C7.3", "C38"},
        {"\tC0\n", 1, CASE_TYPE::NONE, "C0.1", "C1"},
        {"C0", 2, CASE_TYPE::NONE, "C0.2", "C6"},
        {"C28", 3, CASE_TYPE::NONE, "C28.3", "C40.0.0.0"},
        {"0.2.0.0.1", 1, CASE_TYPE::NONE, "0.2.0.0.1.1", "0.2.0.0.1.1"},
        {"C38", 1, CASE_TYPE::NONE, "C38.1", "C38.1"},
        {"C38.1", 0, CASE_TYPE::NONE, "C38.1.0", "C1.0"},
        {"C7", 3, CASE_TYPE::COMBINE, "C7.3", "C38"},
        {"C7", 3, CASE_TYPE::SLOT_BACKWORD, "Slot", "Slot"},
        {"C7", 3, CASE_TYPE::SLOT_FORWARD, "", ""},
    };
    for (const auto& c : cases) {
        const CaseData request(c.caseId, c.itemId, c.type);
        EXPECT_EQ(Config::GetTargetCase(request), c.target) << '"' << c.caseId << "\" item " << c.itemId;
        EXPECT_EQ(NextWindow(request), c.window) << '"' << c.caseId << "\" item " << c.itemId;
    }
}

TEST(ConfigCaseGraphTest, SlotForwardGoesToPreviousCaseWhateverTheRequest) {
    // The request's own "C40" and 7 are ignored. The previous case goes through the jump table as
    // well, so "C9.2" opens "C10".
    Config::previousCase = "C9.2";
    EXPECT_EQ(NextWindow(CaseData("C40", 7, CASE_TYPE::SLOT_FORWARD)), "C10");
    // The table test above expects an empty previousCase, so the value must not stay behind.
    Config::previousCase.clear();
}

TEST(ConfigCaseGraphTest, RetargetLooksUpTheTrimmedTarget) {
    EXPECT_EQ(Config::RetargetCase("  C0.2\t"), "C6");
    // The whole target has to match: "C0.2" has a jump, but the longer "C0.2.1" comes back
    // unchanged.
    EXPECT_EQ(Config::RetargetCase("C0.2.1"), "C0.2.1");
    EXPECT_EQ(Config::RetargetCase(""), "");
}

// A typo in the jump table sends the player to a window that does not exist.
TEST(ConfigCaseGraphTest, EveryJumpGoesFromAChoiceToAChapterCase) {
    const std::regex chapterCase(R"(C([0-9]|[1-4][0-9]|5[0-2])(\.[0-9]+)*)");
    // Differs in the last sign only: at least one ".n" is required, because a jump starts from a
    // choice and not from a bare case.
    const std::regex choice(R"(C([0-9]|[1-4][0-9]|5[0-2])(\.[0-9]+)+)");
    for (const auto& [target, window] : Config::RETARGET_CASES) {
        EXPECT_TRUE(std::regex_match(target, choice)) << target;
        EXPECT_TRUE(std::regex_match(window, chapterCase)) << target << " -> " << window;
        // The lookup is done once, so a jump onto another jump would stop halfway.
        EXPECT_EQ(Config::RETARGET_CASES.count(window), 0u) << target << " -> " << window;
    }
}

TEST(ConfigCaseGraphTest, CaseNameIsTheIdOrEmpty) {
    EXPECT_EQ(Config::getCaseName(std::nullopt), "");
    EXPECT_EQ(Config::getCaseName(""), "");
    // The spaces stay, unlike in the target lookup, which trims.
    EXPECT_EQ(Config::getCaseName(" C7 "), " C7 ");
}

TEST(ConfigCaseGraphTest, SuccessRewardOfListedCaseElseDefault) {
    EXPECT_EQ(Config::GetSuccessReward("0.2.0.0.1.2.1.0"), 9300);
    // One part shorter than the listed ID, so it gets the default: the match is exact, not by
    // prefix.
    EXPECT_EQ(Config::GetSuccessReward("0.2.0.0.1.2.1"), 10000);
    EXPECT_EQ(Config::GetSuccessReward(""), 10000);
}

// Item keys are stored in the profile; Config's separator and the keys it names must be
// the ones the item-key builder produces.
TEST(ConfigItemKeyTest, SeparatorAndNamedKeysMatchTheItemKeyBuilder) {
    EXPECT_EQ(MakeItemKey("C7", 3), std::string("C7") + Config::DEVIDER + "3");
    EXPECT_EQ(Config::LUCKY_LIFT_HASH_KEY, MakeItemKey("0.2.0.0.1.2", 3));
    EXPECT_EQ(Config::NOVEL_HASH_KEY, MakeItemKey("0.2.0.0.3", 1));
}

// The fail-info text is split at DEVIDER, so a caption holding one breaks the fail panel.
TEST(ConfigTextTest, FailCaptionsHoldNoSeparatorAndAreFoundByName) {
    // Pins the number of captions, so adding or removing one has to be followed here.
    EXPECT_EQ(Config::FailCaptions().size(), 31u);
    for (const auto& [name, caption] : Config::FailCaptions())
        EXPECT_EQ(caption->find(Config::DEVIDER), std::string::npos) << name << ": " << *caption;
    // Compares addresses: the lookup returns a pointer to Config's own string, and null for a name
    // it doesn't list.
    EXPECT_EQ(Config::FindCaption("CASE35_CAPTION"), &Config::CASE35_CAPTION);
    EXPECT_EQ(Config::FindCaption("CAPTION_Q6"), &Config::CAPTION_Q6);
    EXPECT_EQ(Config::FindCaption("CAPTION_RETRY_OUT_MONEY"), nullptr);  // a hint, not a fail caption
    EXPECT_EQ(Config::FindCaption("CASE99_CAPTION"), nullptr);
}

// Adds up the values and ignores the keys, so one total stands for all amounts in a table.
int32_t Sum(const Config::CountTable& table) {
    return std::accumulate(table.begin(), table.end(), 0, [](int32_t sum, const auto& entry) { return sum + entry.second; });
}

TEST(ConfigSlotTest, InitSlotBuildsTheRewardTablesAnew) {
    // Fills the tables first, so that the changes below have something to damage.
    Config::InitSlot();
    Config::SLOT_MONEY_PARAMS.erase("3_1");
    // The expected pin table holds only "3_2", so InitSlot has to drop this entry; writing its own
    // entries over the old table would leave the 99 behind.
    Config::SLOT_PIN_PARAMS["1_2"] = 99;
    Config::SLOT_CHEST_PARAMS.clear();

    Config::InitSlot();
    EXPECT_EQ(Config::SLOT_MONEY_PARAMS.size(), 6u);
    EXPECT_EQ(Sum(Config::SLOT_MONEY_PARAMS), 101000);
    EXPECT_EQ(Config::SLOT_PIN_PARAMS, (Config::CountTable{{"3_2", 10}}));
    EXPECT_EQ(Config::SLOT_CHEST_PARAMS, (Config::CountTable{{"3_3", 1}}));
    // Keys are reel count "_" symbol, as the slot reads a landed result.
    const std::regex countOfSymbol("[1-3]_[0-3]");
    // "3_2" reads as symbol 2 on three reels. A key outside 1 to 3 reels or symbols 0 to 3 fails.
    for (const auto* table : {&Config::SLOT_MONEY_PARAMS, &Config::SLOT_PIN_PARAMS, &Config::SLOT_CHEST_PARAMS})
        for (const auto& [key, value] : *table) EXPECT_TRUE(std::regex_match(key, countOfSymbol)) << key;
}

TEST(ConfigSlotTest, InitKeepsTheControllerUntilItIsDestroyed) {
    Testing::HeadlessWorld headless;
    auto* controller = headless.world().CreateObject("Game")->AddComponent<Engine::Component>();
    // Emptied so that the six entries found below must come from Init, which builds the slot
    // tables too.
    Config::SLOT_MONEY_PARAMS.clear();

    Config::Init(controller);
    EXPECT_EQ(Config::routineRunner.Get(), controller);
    EXPECT_EQ(Config::SLOT_MONEY_PARAMS.size(), 6u);

    // The runner is held by a handle that turns null when its component is destroyed, so callers
    // can test it instead of keeping a dangling pointer.
    headless.world().Destroy(controller);
    EXPECT_EQ(Config::routineRunner.Get(), nullptr);
}

// Answers from two public maps that a test can change at any time. A missing key gives nullopt,
// the way the service says it has no value.
class FakeRemoteValues final : public Analytics::IRemoteValues {
public:
    // The transparent comparator lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, int64_t, std::less<>> longs;
    std::map<std::string, double, std::less<>> doubles;

    std::optional<int64_t> GetLong(std::string_view key) const override { return Find(longs, key); }
    std::optional<double> GetDouble(std::string_view key) const override { return Find(doubles, key); }

private:
    template <typename T>
    static std::optional<T> Find(const std::map<std::string, T, std::less<>>& values, std::string_view key) {
        const auto found = values.find(key);
        return found != values.end() ? std::optional<T>(found->second) : std::nullopt;
    }
};

// Reads every property as a double, so whole numbers and coefficients fit into one table.
struct RemoteProperty {
    std::string_view key;
    std::function<double()> read;
    double builtIn;
    double remote;  // distinct per key, so a property reading another key shows
};

// The built-in coefficients are written as floats because the comparison is exact: 1.2f widened to
// double isn't equal to 1.2. The remote ones, 2.5 and 3.25, are exact in both types.
const RemoteProperty REMOTE_PROPERTIES[] = {
    {"interstitial_rate", [] { return Config::InterstitialRate(); }, 7, 11},
    {"retry_cost", [] { return Config::RetryCost(); }, 40000, 123},
    {"item_base_price", [] { return Config::ItemBasePrice(); }, 80000, 456},
    {"item_price_coefficient", [] { return Config::ItemPriceCoefficient(); }, 1.2f, 2.5f},
    {"map_base_price", [] { return Config::MapBasePrice(); }, 40000, 789},
    {"map_price_coefficient", [] { return Config::MapPriceCoefficient(); }, 1.7f, 3.25f},
    {"fail_num_to_show_inter_ads", [] { return Config::FailNumToShowInterAds(); }, 3, 5},
};

class ConfigRemoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& property : REMOTE_PROPERTIES) {
            // Each key goes into both maps. The cast cuts 2.5 to 2, so a coefficient read through
            // GetLong would show as a wrong value.
            remote.longs.emplace(property.key, static_cast<int64_t>(property.remote));
            remote.doubles.emplace(property.key, property.remote);
        }
        Config::SetRemoteValues(&remote);
    }
    void TearDown() override {
        // The flag goes back to false for the tests that start from the not ready state, among
        // them the one that waits for it to change.
        Config::AnalyticsAppIsReady = false;
        // Config holds a pointer to the fixture's member, so it must be taken back before the
        // fixture is destroyed.
        Config::SetRemoteValues(nullptr);
    }

    // The pointer to member picks the column to compare with, builtIn or remote, and the key names
    // the property that failed.
    void ExpectEvery(double RemoteProperty::*expected) {
        for (const auto& property : REMOTE_PROPERTIES) EXPECT_EQ(property.read(), property.*expected) << property.key;
    }

    FakeRemoteValues remote;
};

TEST_F(ConfigRemoteTest, DefaultsUntilAnalyticsIsReadyThenTheServiceValues) {
    // The service already holds values here, so only the flag keeps them from being used.
    ExpectEvery(&RemoteProperty::builtIn);
    Config::AnalyticsAppIsReady = true;
    ExpectEvery(&RemoteProperty::remote);
}

TEST_F(ConfigRemoteTest, DefaultsWhenReadyWithoutAValue) {
    Config::AnalyticsAppIsReady = true;
    Config::SetRemoteValues(&remote);
    // Emptied after the service was set, so this also shows that the properties ask the service
    // when read and don't keep a copy from SetRemoteValues.
    remote.longs.clear();
    remote.doubles.clear();
    ExpectEvery(&RemoteProperty::builtIn);
}

TEST_F(ConfigRemoteTest, ValueThatDoesNotFitFallsBackToTheDefaultWithAWarning) {
    Config::AnalyticsAppIsReady = true;
    // Cut to 32 bits this would be 7, the same as the default. The result alone can't show that it
    // was refused; the warning checked below does.
    remote.longs["interstitial_rate"] = (int64_t{1} << 32) + 7;
    remote.doubles["item_price_coefficient"] = std::numeric_limits<double>::quiet_NaN();
    // Far beyond the largest float, which is about 3.4e38.
    remote.doubles["map_price_coefficient"] = 1e300;
    // Has to exist before the properties are read, since reading them is what writes the warnings.
    Testing::LogCapture log;

    EXPECT_EQ(Config::InterstitialRate(), 7);
    EXPECT_EQ(Config::ItemPriceCoefficient(), 1.2f);
    EXPECT_EQ(Config::MapPriceCoefficient(), 1.7f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, {"interstitial_rate", "using 7"})) << log.Dump();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, {"item_price_coefficient"})) << log.Dump();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, {"map_price_coefficient"})) << log.Dump();
}

TEST_F(ConfigRemoteTest, ReadinessSetOnAWorkerThreadIsSeen) {
    std::thread worker([] {
        Config::AnalyticsAppIsReady = true;
        Config::AnalyticsAppIsReady.notify_all();
    });
    // Blocks while the flag is false and returns at once if the worker has already set it, so it
    // doesn't matter which thread gets there first.
    Config::AnalyticsAppIsReady.wait(false);
    // Read before the join, so it is the flag and not the end of the thread that makes the value
    // available.
    EXPECT_EQ(Config::InterstitialRate(), 11);
    // A std::thread that is still joinable when destroyed ends the program, so the join has to be
    // reached; EXPECT_EQ above doesn't leave the test on failure.
    worker.join();
}

}  // namespace
}  // namespace Vorlund::Brackwater
