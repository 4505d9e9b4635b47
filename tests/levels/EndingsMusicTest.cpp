/*
 * Listens to the background music signal while ending scenes play and checks what is asked for,
 * when, and what follows once the window closes. A second test pins down the moment an achievement
 * is granted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Keeps the requested types in order, so comparing the whole list also catches repeated or extra
// requests.
struct Music {
    Music() { Stick::Signals::Get<PlayBackgroundMusic>().AddListener(this, &Music::Heard); }
    ~Music() { Stick::Signals::Get<PlayBackgroundMusic>().RemoveListener(this, &Music::Heard); }
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    void Heard(BACKGROUND_TYPE type) { heard.push_back(type); }
    std::vector<BACKGROUND_TYPE> heard;
};

// The endings change the music (and grant their achievement) on their way; each of the three
// success scenes gives the home music back when its window closes.
TEST(EndingsMusicTest, TheEndingsChangeTheMusicAndLeavingGivesTheHomeMusicBack) {
    struct Ending {
        const char* caseId;
        double musicAt;  // 0: the scene changes no music
        std::vector<BACKGROUND_TYPE> during;
    };
    const Ending endings[] = {
        {"0.2.0.0.1.2.1.0", 17.02, {BACKGROUND_TYPE::BG_UP}},
        {"0.2.0.0.1.2.4.2.3", 2.8, {BACKGROUND_TYPE::BG_BACKDOOR}},
        {"C34", 0, {}},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.caseId);
        SceneDriver scene;
        // Created before Open, so music requested while the scene opens is recorded too, and after
        // the driver, so it stops listening before the driver is destroyed.
        Music music;
        scene.Open(ending.caseId);
        if (ending.musicAt > 0) {
            // Brackets the change by 0.05 s on each side: for 17.02, silence up to 16.97 and the
            // request heard by 17.07.
            scene.Run(ending.musicAt - 0.05);
            EXPECT_TRUE(music.heard.empty());
            scene.Run(0.1);
        } else {
            scene.Run(5);
        }
        EXPECT_EQ(music.heard, ending.during);
        Stick::Navigator::CloseCurrentWindow();
        scene.Frame();
        auto all = ending.during;
        all.push_back(BACKGROUND_TYPE::BG_HOME);
        EXPECT_EQ(music.heard, all);
    }
}

TEST(EndingsMusicTest, TheBackDoorEndingIsGrantedAsTheDriveAwayBegins) {
    SceneDriver scene;
    scene.Open("0.2.0.0.1.2.4.2.3");
    // Looks at 2.75 s and 2.85 s, around the 2.8 s at which the same case changes its music in the
    // table above. The first check needs a profile that starts without the achievement.
    scene.Run(2.75);
    EXPECT_FALSE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::BACKDOOR_ENDING));
    scene.Run(0.1);
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::BACKDOOR_ENDING));
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
