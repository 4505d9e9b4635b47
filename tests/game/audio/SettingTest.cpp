/*
 * Plays the settings menu of the home window through taps and frame steps, then reads the outcome
 * from the scene, from UserProfile and from an audio backend that records what is played. OpenHome
 * sets up the players and the profile before it opens the window, OpenMenu needs that window, and
 * the lookup helpers work on whichever window is current. The audio backend, the preference store
 * and the screen size are global, so whatever swaps one puts it back at the end.
 */
#include "game/audio/Setting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/visual/Button.h"
#include "engine/visual/Image.h"
#include "engine/visual/PopupTransition.h"
#include "engine/visual/Screen.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundManager.h"
#include "game/flow/Config.h"
#include "game/profile/LocalDateTime.h"
#include "game/profile/UserProfile.h"
#include "tests/game/flow/IntroFixture.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater::Testing {
namespace {

using Engine::AudioSource;
using Engine::SceneObject;

constexpr const char* MENU = "Canvas/Row/SettingButton";
// Filled in by static initialisation, before the fixture calls RegisterAll, so ClipName has to
// work without registered clips.
const std::string CLICK = SoundBank::ClipName(SOUND_TYPE::BUTTON_CLICK);
const std::string HOME_MUSIC = SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME);

// Home as the player sees it, with the game scene's sound and music players, heard through
// the audio backend.
class SettingTest : public IntroFixture {
protected:
    // The backend is installed before any player exists, so the audio sources made in OpenHome
    // find it in place.
    SettingTest() {
        Engine::AudioBackend::Install(&backend);
        SoundBank::RegisterAll();
    }
    // The order matters: the players are destroyed and collected while the clips and the backend
    // their audio sources use still exist. The backend is uninstalled last, before the member
    // itself goes away and would leave a dangling global pointer.
    ~SettingTest() override {
        if (players) headless.world().Destroy(players);
        headless.world().CollectGarbage();
        Engine::AudioClipRegistry::Clear();
        Engine::AudioBackend::Install(nullptr);
    }

    SceneObject* OpenHome() {
        // The players are made once per case and outlive the home window, so a case can close home
        // and call OpenHome again without doubling the sound.
        if (!players) {
            players = headless.world().CreateObject("Players");
            auto* sound = players->AddComponent<SoundManager>();
            sound->audioSource = headless.world().CreateObject("Main", players)->AddComponent<AudioSource>();
            sound->optionalAudioSource = headless.world().CreateObject("Second", players)->AddComponent<AudioSource>();
            SceneObject* music = headless.world().CreateObject("Music", players);
            music->AddComponent<BackgroundMusic>()->audioSource = music->AddComponent<AudioSource>();
        }
        // Today's daily gift taken, so that no popup covers home's buttons.
        UserProfile::SetFirstTimeCheckDailyBonusIsOver();
        UserProfile::SetLastRewardedDayNum(1);
        UserProfile::SetLastTimeCheckDailyBonus(LocalDateTime::Now().StoredSeconds());
        SceneObject* home = Open("Home");
        // The ASSERT macros need a function that returns void, so a null home is reported here and
        // still returned to the caller.
        EXPECT_NE(home, nullptr) << log.Dump();
        return home;
    }
    // The menu's parts are children of the settings button: "/SoundButton" becomes
    // "Canvas/Row/SettingButton/SoundButton", and an empty path is the button itself. The lookup
    // starts from the current window each time, so it also works after home has been reopened,
    // while pointers kept from an earlier home do not.
    SceneObject* Part(const std::string& path) { return Stick::Navigator::CurrentWindow()->Find(std::string(MENU) + path); }
    Setting& Menu() { return *Part("")->GetComponent<Setting>(); }
    std::string Picture(const char* button) { return Part(std::string("/") + button + "/Icon")->GetComponent<Engine::Image>()->sprite; }
    // A clip that was never played has no entry and counts as 0. PlayCounts must return a
    // reference to one lasting map, as the iterator is compared with the end of a second call.
    std::uint64_t Plays(const std::string& clip) const {
        auto it = backend.PlayCounts().find(clip);
        return it == backend.PlayCounts().end() ? 0 : it->second;
    }
    bool Playing(const std::string& clip) const {
        for (const std::string& name : backend.PlayingClips())
            if (name == clip) return true;
        return false;
    }
    // Opens the menu and waits until its buttons are out.
    void OpenMenu() {
        // The same button opens and closes the menu, so OpenMenu may be called only while the menu
        // is closed.
        Tap(MENU);
        headless.Run(Setting::MOVING_TIME);
    }

    Engine::NullAudioBackend backend;
    SceneObject* players = nullptr;
};

TEST_F(SettingTest, TheButtonSlidesTheMenuOutAndBackIn) {
    OpenHome();
    Setting& menu = Menu();
    const char* buttons[] = {"/SoundButton", "/MusicButton", "/ResetButton"};
    for (const char* b : buttons) EXPECT_FALSE(Part(b)->ActiveSelf()) << b;

    Tap(MENU);
    EXPECT_TRUE(menu.IsOpen());
    headless.Run(Setting::MOVING_TIME / 2);
    // Only strictly between start and finish is required, so the case does not depend on the exact
    // curve of the slide.
    const float halfway = Part("/MusicButton")->transform.localPosition.y;
    EXPECT_GT(halfway, menu.START_POS.y);
    EXPECT_LT(halfway, menu.FINISH_MUSIC_POS.y);
    // The extra 0.05 seconds carry the run past the end of the slide, so that frame steps which
    // don't add up exactly cannot leave it short.
    headless.Run(Setting::MOVING_TIME / 2 + 0.05);
    EXPECT_EQ(Part("/SoundButton")->transform.localPosition, menu.FINISH_SOUND_POS);
    EXPECT_EQ(Part("/MusicButton")->transform.localPosition, menu.FINISH_MUSIC_POS);
    EXPECT_EQ(Part("/ResetButton")->transform.localPosition, menu.FINISH_RESET_POS);
    for (const char* b : buttons) EXPECT_TRUE(Part(b)->ActiveSelf()) << b;

    // A tap beside the open menu, on the shade behind it, closes it too.
    SceneObject* shade = Stick::Navigator::CurrentWindow()->Find("Canvas/Row/SettingShade");
    ASSERT_TRUE(shade && shade->ActiveSelf());
    Engine::Input::Tap({20, 0.85f * static_cast<float>(Engine::Screen::Height())});  // left of the panel
    headless.Frame();
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(shade->ActiveSelf());
    headless.Run(Setting::MOVING_TIME / 2);
    for (const char* b : buttons) EXPECT_TRUE(Part(b)->ActiveSelf()) << "hidden as its slide ends, not before: " << b;
    headless.Run(Setting::MOVING_TIME / 2 + 0.05);
    for (const char* b : buttons) {
        EXPECT_FALSE(Part(b)->ActiveSelf()) << b;
        EXPECT_EQ(Part(b)->transform.localPosition, menu.START_POS) << b;
    }

    // Turned around halfway, the buttons go back out from where they were and stay shown.
    Tap(MENU);
    headless.Run(Setting::MOVING_TIME / 2);
    Tap(MENU);
    headless.Run(Setting::MOVING_TIME / 4);
    // Half a slide out, a quarter back in, then out again. If the inward slide kept running beside
    // the new one, its end would hide the buttons of a menu that is open.
    Tap(MENU);
    headless.Run(Setting::MOVING_TIME + 0.05);
    EXPECT_TRUE(menu.IsOpen());
    for (const char* b : buttons) EXPECT_TRUE(Part(b)->ActiveSelf()) << b;
    EXPECT_EQ(Part("/MusicButton")->transform.localPosition, menu.FINISH_MUSIC_POS);
}

// The open menu on a short and a tall phone: every button and its label on the panel, on the
// screen and clear of the others; the panel clear of the gear that closes it.
TEST_F(SettingTest, TheOpenMenuLaysEveryButtonOnItsPanelClearOfTheOthers) {
    struct Phone {
        int width, height;
    };
    // Edges may coincide: a part flush with the panel's border counts as inside.
    auto inside = [](const Engine::Bounds2D& inner, const Engine::Bounds2D& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    // True if a gap separates the two on at least one axis. Touching counts as apart: a box that
    // ends at x = 100 is clear of one that begins at 100.
    auto apart = [](const Engine::Bounds2D& a, const Engine::Bounds2D& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    auto rect = [](SceneObject* object) { return object->GetComponent<Engine::Graphic>()->ScreenRect(); };
    for (const Phone phone : {Phone{720, 1280}, Phone{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << phone.width << "x" << phone.height);
        // Set before home is opened, so that the window is laid out for this size from the start.
        Engine::Screen::SetSize(phone.width, phone.height);
        OpenHome();
        OpenMenu();
        // Waits out a popup transition as well, so the rectangles are measured at rest.
        headless.Run(Engine::PopupTransition::DURATION);
        const Engine::Bounds2D screen{{0, 0}, {static_cast<float>(phone.width), static_cast<float>(phone.height)}};
        const Engine::Bounds2D panel = rect(Part("/Menu"));
        EXPECT_TRUE(inside(panel, screen));
        EXPECT_TRUE(apart(panel, rect(Part(""))));
        std::vector<std::pair<std::string, Engine::Bounds2D>> parts;
        for (const auto& child : Part("")->Children()) {
            if (!child->GetComponent<Engine::Button>()) continue;  // the panel, the gear's icon
            ASSERT_TRUE(child->ActiveSelf()) << child->name;
            parts.emplace_back(child->name, rect(child.get()));
            parts.emplace_back(child->name + " label", rect(child->Find("Label")));
        }
        // Without a minimum, a menu whose buttons were not found would leave the list empty and
        // pass the checks below.
        EXPECT_GE(parts.size(), 14u);  // seven buttons at least, with their labels
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i].second, panel)) << parts[i].first;
            // Starting at i + 1 compares each pair once, 91 pairs for 14 parts. A button is also
            // compared with its own label, so the label has to sit outside it.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(apart(parts[i].second, parts[j].second)) << parts[i].first << " / " << parts[j].first;
        }
        // Home is closed and a frame stepped, so the next size gets a window of its own.
        Stick::Navigator::CloseCurrentWindow();
        headless.Frame();
    }
    Engine::Screen::SetSize(Engine::Screen::REFERENCE_WIDTH, Engine::Screen::REFERENCE_HEIGHT);
}

// Each toggle flips its switch and its picture; its click is heard only if sound was on.
TEST_F(SettingTest, TogglesFlipTheirSwitchAndPictureAndClickWhileSoundIsOn) {
    struct ToggleCase {
        const char* button;
        bool (*isOn)();
        const char *onPicture, *offPicture;
    };
    const ToggleCase cases[] = {{"SoundButton", &UserProfile::IsEnableSound, "icons/speaker", "icons/speaker-off"},
                                {"MusicButton", &UserProfile::IsEnableMusic, "icons/music", "icons/music-off"}};
    OpenHome();
    OpenMenu();
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(Picture(c.button), c.onPicture);

        // Taken as a baseline because earlier taps may have played the click already; only the
        // difference counts.
        const std::uint64_t clicks = Plays(CLICK);
        Tap(std::string(MENU) + "/" + c.button);
        EXPECT_FALSE(c.isOn());
        EXPECT_EQ(Picture(c.button), c.offPicture);
        EXPECT_EQ(Plays(CLICK), clicks + 1) << "sound was on when it was tapped";

        // Read before the second tap, as that tap may change it. In the sound round the sound is
        // off by now, so the second tap is silent and the total stays at clicks + 1; in the music
        // round it is on throughout, which gives clicks + 2.
        const bool soundOn = UserProfile::IsEnableSound();
        Tap(std::string(MENU) + "/" + c.button);
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(Picture(c.button), c.onPicture);
        EXPECT_EQ(Plays(CLICK), clicks + (soundOn ? 2 : 1));
    }
}

TEST_F(SettingTest, SoundOffCutsTheLoopAndMusicOnStartsTheHomeMusic) {
    OpenHome();
    OpenMenu();
    EXPECT_TRUE(Playing(HOME_MUSIC));
    // Starts a loop so that there is something for the sound switch to cut.
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::TYPING);
    ASSERT_TRUE(Playing(SoundBank::ClipName(SOUND_TYPE::TYPING)));
    Tap(std::string(MENU) + "/SoundButton");
    EXPECT_FALSE(Playing(SoundBank::ClipName(SOUND_TYPE::TYPING)));

    Tap(std::string(MENU) + "/MusicButton");
    EXPECT_FALSE(Playing(HOME_MUSIC));
    Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HAPPY);  // an ending, while off
    EXPECT_FALSE(Playing(SoundBank::ClipName(BACKGROUND_TYPE::BG_HAPPY)));
    // The request made while music was off must not be caught up on: switching on starts the home
    // music, not BG_HAPPY.
    Tap(std::string(MENU) + "/MusicButton");
    EXPECT_TRUE(Playing(HOME_MUSIC));
}

// The switches live in the profile file: a new run, a new home, shows them as they were left.
TEST_F(SettingTest, TheSwitchesOutlastARestart) {
    // Declared before both stores, so the folder is removed only after they are gone.
    Vorlund::Testing::TempFolder folder;
    {
        // The inner block ends this store's life before the same path is opened again, so the
        // second store can only know what reached the disk.
        Engine::KeyValueStore file(folder.Path() / "profile.db");
        Engine::Prefs::Install(&file);
        OpenHome();
        OpenMenu();
        Tap(std::string(MENU) + "/SoundButton");
        Tap(std::string(MENU) + "/MusicButton");
        Stick::Navigator::CloseCurrentWindow();
        headless.Frame();
        // The global pointer has to leave the local store before the block destroys it.
        Engine::Prefs::Install(&store);
    }
    Engine::KeyValueStore reopened(folder.Path() / "profile.db");
    Engine::Prefs::Install(&reopened);
    // Read before home is opened, so the values come from the file and not from anything the
    // window does.
    EXPECT_FALSE(UserProfile::IsEnableSound());
    EXPECT_FALSE(UserProfile::IsEnableMusic());
    OpenHome();
    OpenMenu();
    EXPECT_EQ(Picture("SoundButton"), "icons/speaker-off");
    EXPECT_EQ(Picture("MusicButton"), "icons/music-off");
    // The reopened store is a local too, so the fixture's store is put back before it goes.
    Engine::Prefs::Install(&store);
}

TEST_F(SettingTest, TheResetAsksFirstAndWipesOnlyProgress) {
    struct ResetCase {
        const char* answer;  // what the player taps in the reset window
        bool wiped;
    };
    // Three answers: cancelling and tapping the dimmed background must both keep the progress, and
    // only confirming wipes it.
    for (const ResetCase& c : {ResetCase{"Panel/Cancel", false}, ResetCase{"Dim", false}, ResetCase{"Panel/Confirm", true}}) {
        SCOPED_TRACE(c.answer);
        UserProfile::Purchase("C3", 2);
        // Values that differ from those after a wipe, so that each outcome can be told apart.
        // Music is switched off for the same reason: a reset that also touched the switches would
        // turn it on again.
        UserProfile::SetPigFail(7);
        UserProfile::SetSpin(12);
        UserProfile::DisableMusic();
        SceneObject* home = OpenHome();
        SceneObject* window = home->Find("Canvas/ResetWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->ActiveSelf());

        OpenMenu();
        Tap(std::string(MENU) + "/ResetButton");
        EXPECT_TRUE(window->ActiveSelf());
        // The menu starts to fold only after CLOSE_DELAY, so the delay and the slide have to be
        // waited out together.
        headless.Run(Setting::CLOSE_DELAY + Setting::MOVING_TIME + 0.05);
        EXPECT_FALSE(Part("/SoundButton")->ActiveSelf()) << "the menu folds away behind the window";
        headless.Run(0.3);  // the window has grown in
        SceneObject* answer = window->Find(c.answer);
        ASSERT_NE(answer, nullptr);
        const Engine::Bounds2D rect = answer->GetComponent<Engine::Graphic>()->ScreenRect();
        // The middle of Dim lies under the panel, so it is tapped 40 units in from its minimum
        // corner; the two buttons are tapped in their centres.
        Engine::Input::Tap(std::string(c.answer) == "Dim" ? rect.min + Engine::Vector2{40, 40}  // beside the panel
                                                          : rect.Center());
        headless.Frame();
        EXPECT_FALSE(window->ActiveSelf());

        EXPECT_EQ(UserProfile::IsPurchase("C3", 2), !c.wiped);
        EXPECT_EQ(UserProfile::GetPigFail(), c.wiped ? 0 : 7);
        // Spins go back to the starting amount and not to zero, unlike the pig failures above.
        EXPECT_EQ(UserProfile::GetSpin(), c.wiped ? Config::BEGIN_SPINS : 12);
        // Says something only in the confirmed round: a wipe must leave the first chapter
        // unlocked. In the other rounds !c.wiped already makes it true.
        EXPECT_TRUE(UserProfile::IsUnlock(Config::FIRST_CHAPTER) || !c.wiped);
        EXPECT_FALSE(UserProfile::IsEnableMusic()) << "the player's switches are no progress";
        EXPECT_TRUE(UserProfile::IsEnableSound());

        // The next tap on the settings button opens the menu again.
        OpenMenu();
        EXPECT_TRUE(Part("/SoundButton")->ActiveSelf());
        UserProfile::EnableMusic();
        Stick::Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
