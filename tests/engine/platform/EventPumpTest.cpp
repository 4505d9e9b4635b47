/*
 * Feeds hand-made SDL events through EventPump and checks what reaches the input system, the
 * components and the returned WindowRequests. Most tests go through Send, which handles a batch of
 * events and then runs one frame, so checks see the state after the whole batch. The window is
 * 1000 x 1280 with a 720-wide screen in its middle, and the expected positions follow from its
 * 140-pixel bars and a y axis that points up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"
#include "tests/engine/input/InputTestScene.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Engine::InputTesting::InputScene;
using Vorlund::Engine::InputTesting::PointerProbe;
using Vorlund::Testing::HeadlessWorld;

namespace {

// Keeps every call in order, so a pause delivered twice shows as a second true instead of
// vanishing in a flag.
class PauseProbe : public Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// SDL_Event is a union, and motion and button events lay out their fields differently, so the
// member filled must match the type. Coordinates are window points from the top left. Passing
// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
    }
    return e;
}

// Here x and y are fractions of the window, 0 to 1, and not pixels. Passing SDL_MOUSE_TOUCHID as
// touch marks a touch that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class EventPumpTest : public ::testing::Test {
protected:
    HeadlessWorld headless;
    EventPump pump;
    // A window 1000 wide: 140-pixel bars beside a 720 × 1280 screen.
    Letterbox view = Letterbox::Fit(1000, 1280, 1000, 1280);
    // Refers to the system inside headless, which therefore has to be declared first.
    InputSystem& input = headless.world().System<InputSystem>();

    // Every call starts with fresh requests, so a flag in the result comes from this batch alone.
    // Pointer and pause state lives on in the pump and the world, which lets a test press in one
    // call and release in the next.
    WindowRequests Send(std::initializer_list<SDL_Event> events) {
        WindowRequests requests;
        for (const SDL_Event& e : events) pump.Handle(e, view, headless.world(), requests);
        headless.Frame();
        return requests;
    }
};

TEST_F(EventPumpTest, MouseAndFirstFingerBecomeThePrimaryPointerInScreenPixels) {
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 500, 280)});
    EXPECT_TRUE(input.IsHeld());
    // The left bar comes off x and y is flipped: 500 - 140 = 360 and 1280 - 280 = 1000.
    EXPECT_EQ(input.Position(), (Vector2{360, 1000}));
    Send({Mouse(SDL_MOUSEMOTION, 520, 300), Mouse(SDL_MOUSEBUTTONUP, 520, 300)});
    EXPECT_FALSE(input.IsHeld());
    EXPECT_EQ(input.Position(), (Vector2{380, 980}));

    Send({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
    EXPECT_TRUE(input.IsHeld());
    // The fractions cover the whole window with its bars: 0.5 * 1000 - 140 = 360 and 1280 - 0.25 *
    // 1280 = 960.
    EXPECT_EQ(input.Position(), (Vector2{360, 960}));
    // Finger 8 also goes up while finger 7 is still down, so a release has to be matched by finger
    // id or it would end the first finger's press.
    Send({Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), Finger(SDL_FINGERUP, 8, 0.9f, 0.9f)});
    EXPECT_TRUE(input.IsHeld()) << "a second finger is not the pointer";
    Send({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    EXPECT_FALSE(input.IsHeld());
}

TEST_F(EventPumpTest, EventsThatAreNoPressOfThePointerAreIgnored) {
    // A press that would count with the left button, so the button alone decides the case.
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 500, 280);
    right.button.button = SDL_BUTTON_RIGHT;
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {
        {"a touch repeated as a mouse press", Mouse(SDL_MOUSEBUTTONDOWN, 500, 280, SDL_TOUCH_MOUSEID)},
        {"a press on the bar beside the screen", Mouse(SDL_MOUSEBUTTONDOWN, 40, 280)},
        {"the right button", right},
    };
    // No release is sent between cases. One press accepted by mistake stays held and fails the
    // later cases too, so the first failure names the cause.
    for (const Case& c : cases) {
        Send({c.event});
        EXPECT_FALSE(input.IsHeld()) << c.what;
    }
}

// SDL sends a touch also as a mouse event (a browser, a phone) and, where asked, a click also as a
// touch (a desktop): either way the press reaches the game once.
TEST(EventPumpPressTest, ATapOrAClickIsOnePressAndAFingerDrags) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> calls;
        Vector2 releasedAt;  // where the last call saw the pointer, in screen pixels
    };
    // The middle of a 720 x 1280 screen in a 1000-wide window.
    const Case cases[] = {
        {"a tap, repeated as the mouse",
         {Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 500, 640, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERUP, 0, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 500, 640, SDL_TOUCH_MOUSEID)},
         {"down", "up"},
         {360, 640}},
        {"a click, repeated as a touch",
         {Mouse(SDL_MOUSEBUTTONDOWN, 500, 640), Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), Mouse(SDL_MOUSEBUTTONUP, 500, 640)},
         {"down", "up"},
         {360, 640}},
        {"a finger dragged",
         {Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 0, 0.65f, 0.25f),
          Mouse(SDL_MOUSEMOTION, 650, 320, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 0, 0.65f, 0.25f)},
         {"down", "drag", "up"},
         {510, 960}},
    };
    for (const Case& c : cases) {
        InputScene scene;
        // The probe lies under the middle of the screen, where each case presses, and records the
        // calls it gets.
        auto* probe = scene.AddImage("Target", {0, 0}, {100, 100})->Owner().AddComponent<PointerProbe>();
        EventPump pump;
        WindowRequests requests;
        const Letterbox view = Letterbox::Fit(1000, 1280, 1000, 1280);
        // All events of a case arrive before the single frame, so a press and its release within
        // one frame must both reach the probe. For the drag, 0.65 * 1000 - 140 = 510 and 1280 -
        // 0.25 * 1280 = 960, and the mouse copy at 650, 320 names the same point.
        for (const SDL_Event& e : c.events) pump.Handle(e, view, scene.world, requests);
        scene.Frame();
        EXPECT_EQ(probe->calls, c.calls) << c.what;
        EXPECT_EQ(probe->last.screenPosition, c.releasedAt) << c.what;
    }
}

TEST_F(EventPumpTest, EscapeAndThePhoneBackKeyAskToGoBackAndClosingAsksToQuit) {
    EXPECT_TRUE(Send({Key(SDLK_ESCAPE)}).back);
    EXPECT_TRUE(Send({Key(SDLK_AC_BACK)}).back);
    EXPECT_FALSE(Send({Key(SDLK_ESCAPE, 1)}).back) << "a held key repeats";
    EXPECT_FALSE(Send({Key(SDLK_SPACE)}).back);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    WindowRequests requests = Send({quit});
    EXPECT_TRUE(requests.quit);
    EXPECT_FALSE(requests.back);
    EXPECT_TRUE(Send({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}).resized);
}

TEST_F(EventPumpTest, LeavingTheWindowPausesOnceAndComingBackResumes) {
    auto* probe = headless.world().CreateObject("Probe")->AddComponent<PauseProbe>();
    // Lost focus and minimising are two reasons to pause but give one call. The game resumes only
    // when both are gone, so regained focus alone changes nothing.
    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));
    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true})) << "still minimised";
    Send({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    SDL_Event background{}, foreground{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    // Both changes fall into one frame, and neither may cancel the other: the probe sees the pause
    // and then the resume.
    Send({background, foreground});
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(EventPumpTest, PollDrainsSdlsQueue) {
    // The event subsystem has to be running before events can be pushed and polled.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event press = Mouse(SDL_MOUSEBUTTONDOWN, 500, 280);
    SDL_Event back = Key(SDLK_ESCAPE);
    SDL_PushEvent(&press);
    SDL_PushEvent(&back);
    WindowRequests requests = pump.Poll(view, headless.world());
    headless.Frame();
    EXPECT_TRUE(requests.back);
    EXPECT_TRUE(input.IsHeld());
    // With a null pointer SDL only tells whether an event is pending, so false means that Poll
    // left nothing behind.
    EXPECT_FALSE(SDL_PollEvent(nullptr));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
