/*
 * Checks what the program really draws, by having it save a screenshot and measuring the picture.
 * The headless tests need no display. The windowed ones start an Xvfb server, point the program to
 * it through the environment, and are skipped where Xvfb is not installed. ScopedEnvironment and
 * VirtualDisplay undo their work when they go out of scope, so the order in which a test declares
 * them decides the order of the clean-up.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tests/support/ProgramRun.h"

using ::testing::HasSubstr;
using Vorlund::Testing::RunProgram;

// Handed to posix_spawnp, so that the server starts with the environment of this process.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What a saved screenshot shows: its size, and how much of it is more than one colour.
struct PictureCheck {
    int width = 0, height = 0;
    // From 0 to 1, the share of pixels that differ from the one in the top left corner; a picture
    // of one colour gives 0.
    double shareUnlikeCorner = 0;
    // Counted on a grid of every third column and row, so a small detail may be missed and the
    // true number can be higher.
    std::size_t colours = 0;
};

std::optional<PictureCheck> Inspect(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    // After the conversion a pixel is one 32 bit number whatever format the file had, so colours
    // can be compared and counted directly.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    PictureCheck check{s->w, s->h};
    // The pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
    // step in pixels instead of using the width.
    auto at = [&](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
    Uint32 corner = at(0, 0);
    std::set<Uint32> colours;
    long unlike = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = at(x, y);
            if (p != corner) ++unlike;
            if (x % 3 == 0 && y % 3 == 0) colours.insert(p);
        }
    check.shareUnlikeCorner = static_cast<double>(unlike) / (s->w * s->h);
    check.colours = colours.size();
    SDL_FreeSurface(s);
    return check;
}

// A failed ASSERT in here leaves this function but not the test that called it. The limits are
// loose on purpose of allowing other sizes, yet a blank picture, with a share of 0 and one colour,
// cannot pass.
void ExpectAShowcasePicture(const fs::path& file) {
    std::optional<PictureCheck> picture = Inspect(file);
    ASSERT_TRUE(picture) << file << " is not a readable PNG";
    EXPECT_GE(picture->width, 360);
    EXPECT_GE(picture->height, 640);
    EXPECT_GT(picture->shareUnlikeCorner, 0.3);
    EXPECT_GE(picture->colours, 8u);
}

class ScreenshotProgramTest : public ::testing::Test {
protected:
    fs::path dataDir = fs::temp_directory_path() / ("tollybrook-window-" + std::to_string(::getpid()));
    fs::path shot = dataDir / "last-frame.png";
    // The folder is made beforehand because the screenshot goes into it, and a run whose
    // screenshot folder is missing is expected to fail.
    void SetUp() override { fs::create_directories(dataDir); }
    void TearDown() override { fs::remove_all(dataDir); }
};

TEST_F(ScreenshotProgramTest, HeadlessRunSavesItsLastFrame) {
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "1", "--screenshot", shot.string(),
                         "--data-dir", dataDir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("60 frames"));
    ExpectAShowcasePicture(shot);
}

TEST_F(ScreenshotProgramTest, HeadlessRunsDrawTheScreenSizeAsked) {
    struct Case {
        const char* size;
        int width, height;
    };
    // The second size is written with a capital X, which must be understood as well.
    for (const Case& c : {Case{"1080x2340", 1080, 2340}, Case{"480X640", 480, 640}}) {
        auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "0.5", "--size", c.size, "--screenshot",
                             shot.string(), "--data-dir", dataDir.string()});
        ASSERT_EQ(r.exitCode, 0) << c.size << r.err;
        EXPECT_THAT(r.out, HasSubstr(std::string("headless ") + std::to_string(c.width) + "x" + std::to_string(c.height)));
        // The rounds write to the same file. Their sizes differ, so a picture left over from the
        // first round would fail the second.
        std::optional<PictureCheck> picture = Inspect(shot);
        ASSERT_TRUE(picture) << c.size;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_GT(picture->shareUnlikeCorner, 0.3) << c.size;
    }
}

TEST_F(ScreenshotProgramTest, ARunShorterThanAFrameStillDrawsTheScene) {
    // A frame lasts 1/60 of a second, about 0.017, so this run asks for less than one and must
    // still draw.
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "0.001", "--screenshot", shot.string(),
                         "--data-dir", dataDir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ExpectAShowcasePicture(shot);
}

TEST_F(ScreenshotProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The parent folder does not exist. The program has to report that, and the last check makes
    // sure no picture appears there.
    fs::path nowhere = dataDir / "missing-folder" / "frame.png";
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "0.1", "--screenshot", nowhere.string(),
                         "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.err, HasSubstr("screenshot " + nowhere.string()));
    EXPECT_FALSE(fs::exists(nowhere));
}

// Sets environment variables for the programs this process starts, and puts them back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, as the pointer from getenv may not outlive
        // the change. A variable that was not set is kept apart from one set to an empty text, so
        // it can be removed again later.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // Goes backwards, so that a name set twice ends with the value it had before the first
        // change.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An X server in memory on a display number it picks itself; stopped with the test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        // The server inherits the writing end under the same number and is told that number as an
        // argument.
        std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "800x1400x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must stay unchanged until the
        // server is started.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server has no use for the reading end, which stays with the test.
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        bool started = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The test must give up its own copy of the writing end. Otherwise a server that dies
        // early would leave the read below waiting forever, since the pipe would never report its
        // end.
        close(ready[1]);
        if (!started) {
            // After a failed start the process id has no defined value; 0 tells the destructor
            // that there is nothing to stop.
            pid_ = 0;
            close(ready[0]);
            return;
        }
        // Xvfb writes the display number and a newline once it takes connections; a busy
        // machine may deliver them in more than one piece.
        std::string number;
        char c = 0;
        while (number.size() < 16 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        // A number counts as complete when its newline has arrived: "99" and a newline become
        // ":99". If the server ends before that, the name stays empty and the test reports it.
        if (c == '\n' && !number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        // This check matters, since kill with the id 0 would signal the whole process group, the
        // test included.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended server, so it does not remain as a zombie while the other tests run.
        waitpid(pid_, nullptr, 0);
    }
    // Empty when Xvfb is not installed or did not start.
    const std::string& Name() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Tells a machine without Xvfb, where the tests are skipped, from one where it is installed but
// does not start, which is a failure.
bool XvfbInstalled() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((fs::path(dir) / "Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

TEST_F(ScreenshotProgramTest, TheWindowedGameRunsASecondUnderAVirtualDisplayAndExits) {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    // Declared before the environment, so it is destroyed after it: DISPLAY gets its old value
    // back before the server stops.
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    ScopedEnvironment env;
    env.Set("DISPLAY", display.Name().c_str());
    env.Set("SDL_RENDER_DRIVER", "software");  // the same pixels everywhere
    env.Set("TOLLYBROOK_REPORT_FIRST_FRAME", "1");
    // X11 and D-Bus keep allocations past exit, with their stacks gone once SDL unloads them;
    // this program's own code is checked for leaks by the in-process render tests.
    env.Set("ASAN_OPTIONS", "detect_leaks=0");

    // The window gets the size a window manager gives it, which a busy machine may make
    // smaller: what is checked is that the game draws the size it reports.
    for (const char* seconds : {"1", "0"}) {
        // The round with 0 seconds must also present a frame and save it.
        auto r = RunProgram({"--open", "Showcase", "--seconds", seconds, "--size", "720x1280", "--screenshot",
                             shot.string(), "--data-dir", dataDir.string()});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_THAT(r.out, HasSubstr("first frame presented")) << seconds;
        // A run that fell back to headless could still save a good picture, so its message must
        // not appear.
        EXPECT_THAT(r.out, ::testing::Not(HasSubstr("running headless")));
        int width = 0, height = 0;
        std::size_t at = r.out.find("tollybrook: window ");
        ASSERT_NE(at, std::string::npos) << r.out;
        // The result counts the numbers read, so 2 means that both width and height were found.
        ASSERT_EQ(std::sscanf(r.out.c_str() + at, "tollybrook: window %dx%d, renderer software", &width, &height), 2)
            << r.out;
        std::optional<PictureCheck> picture = Inspect(shot);
        ASSERT_TRUE(picture) << seconds;
        EXPECT_EQ(picture->width, width) << seconds;
        EXPECT_EQ(picture->height, height) << seconds;
        ExpectAShowcasePicture(shot);
    }
}

// A kill ends a windowed run as closing its window does.
TEST_F(ScreenshotProgramTest, TheWindowedGameQuitsCleanlyOnTerminate) {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    ScopedEnvironment env;
    env.Set("DISPLAY", display.Name().c_str());
    env.Set("SDL_RENDER_DRIVER", "software");
    env.Set("ASAN_OPTIONS", "detect_leaks=0");  // X11's own allocations, as above
    Vorlund::Testing::RunningProgram run({"--open", "Showcase", "--seconds", "100000", "--data-dir", dataDir.string()});
    // Waits until the window is reported, so the signal reaches a running game and not one that is
    // still starting.
    ASSERT_TRUE(run.WaitForOutput("tollybrook: window", std::chrono::seconds(60)));
    run.Signal(SIGTERM);
    auto r = run.Finish();
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_THAT(r.out, HasSubstr("scene objects alive"));
    // Shows that the game went through its normal stop, which a process simply killed by the
    // signal would not do.
    EXPECT_TRUE(fs::exists(dataDir / "notifications.json")) << "no pause was saved";
}

}  // namespace
