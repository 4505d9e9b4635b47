#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

using namespace Vorlund::Testing;

namespace {

// Bots on these seeds, each from a first start, between them enter every case of the story.
constexpr int FIRST_SEED = 1;
constexpr int SEEDS = 12;
constexpr const char* CHOICES = "3000";
constexpr int AT_ONCE = 4;  // programs running side by side

// The case templates: the top-level templates named by a case id ("C7", "0", "0.2.0").
std::set<std::string> StoryCases() {
    std::set<std::string> cases;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOLLYBROOK_RESOURCE_DIR) / "templates")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json") continue;
        if ((name.size() > 1 && name[0] == 'C' && name[1] >= '0' && name[1] <= '9') || name == "0" || name.rfind("0.", 0) == 0)
            cases.insert(name);
    }
    return cases;
}

// "autoplay: 17 C7" names the window the bot entered.
void AddEntered(const std::string& out, std::set<std::string>& entered) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string tag, count, name, more;
        if (!(words >> tag >> count >> name) || words >> more) continue;
        if (tag == "autoplay:" && count.find_first_not_of("0123456789") == std::string::npos) entered.insert(name);
    }
}

// A scene the bot cannot finish cuts off everything behind it, so this finds a mechanic the
// random player never gets through as much as a missing template.
TEST(AutoplayCoverageTest, SomeSeedEntersEveryCaseOfTheStory) {
    const std::set<std::string> cases = StoryCases();
    ASSERT_EQ(cases.size(), 110u);
    std::set<std::string> entered;
    for (int batch = 0; batch < SEEDS; batch += AT_ONCE) {
        std::vector<std::unique_ptr<TempFolder>> folders;
        std::vector<std::unique_ptr<RunningProgram>> bots;
        for (int seed = FIRST_SEED + batch; seed < FIRST_SEED + std::min(SEEDS, batch + AT_ONCE); ++seed) {
            folders.push_back(std::make_unique<TempFolder>());
            bots.push_back(std::make_unique<RunningProgram>(std::vector<std::string>{
                "--autoplay", CHOICES, "--seed", std::to_string(seed), "--data-dir", folders.back()->Path().string()}));
        }
        for (auto& bot : bots) {
            const ProgramResult result = bot->Finish();
            // Errors and leaks are the other bot test's business; here only where it went.
            ASSERT_NE(result.out.find(std::string("autoplay: ") + CHOICES + " choices"), std::string::npos) << result.err;
            AddEntered(result.out, entered);
        }
    }
    std::string missed;
    for (const std::string& name : cases)
        if (!entered.count(name)) missed += " " + name;
    EXPECT_EQ(missed, "") << "no seed entered these cases";
}

}  // namespace
