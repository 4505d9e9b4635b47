/*
 * Turns the command line into options, then runs one tool or plays the game, and returns the exit
 * code. Arguments() and Play() exist in two forms: on the desktop the game runs inside one
 * blocking call, while in the browser Play() starts it and returns, and the page's frame callback
 * carries it on. A run that finds no templates ends with 1, an unknown start window with 2.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AnalyticsTool.h"
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameRunner.h"
#include "app/NotificationsTool.h"
#include "app/ProfileTool.h"
#include "app/SoundExportTool.h"
#include "app/WindowNames.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ResourceFolder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

using namespace Vorlund;

// The game and the content check need the templates; say where they were looked for.
bool TemplatesFound() {
    if (!App::WindowNames::All().empty()) return true;
    std::cerr << "tollybrook: no templates in " << Engine::TemplateLibrary::Root().string()
              << "; name the resources folder with --resources DIR or " << Engine::ResourceFolder::ENVIRONMENT << "\n";
    return false;
}

// A start window named on the command line must exist: a typo would show an empty screen.
bool WindowExists(const std::string& name) {
    if (Engine::TemplateLibrary::Exists(name)) return true;
    // The message cuts a long name to 80 bytes and marks the cut with dots; the ranking gets it
    // whole.
    std::cerr << "tollybrook: --open: no window template named '" << name.substr(0, 80)
              << (name.size() > 80 ? "...'" : "'") << "; the templates are, closest first:\n"
              << App::WindowNames::Wrapped(App::WindowNames::ClosestFirst(name)) << "\n";
    return false;
}

#ifdef __EMSCRIPTEN__
// The browser: the page's address gives the options, and the page's frame callback drives the
// game one frame per call, since nothing there may block.

std::vector<std::string> Arguments(int, char** argv) {
    // The program's name goes first, since the parser takes argv[0] for it and not for an option.
    std::vector<std::string> words{argv[0]};
    std::vector<std::string> ignored;
    // location.search is the page address from its question mark on. Words put in `ignored` are
    // reported below and do not stop the game.
    for (std::string& word : App::CommandLine::PageArguments(emscripten_run_script_string("location.search"), &ignored))
        words.push_back(std::move(word));
    for (const std::string& name : ignored)
        std::cerr << "tollybrook: the page parameter '" << name.substr(0, 40) << "' is not an option; ignored\n";
    return words;
}

void BrowserFrame(void* game) {
    auto* runner = static_cast<App::GameRunner*>(game);
    // Once Frame() returns false the loop is cancelled before Finish(), so the callback is not
    // called again on a finished game.
    if (runner->Frame()) return;
    emscripten_cancel_main_loop();
    runner->Finish();
}

int Play(App::Options options) {
    options.canvas = true;
    auto* runner = new App::GameRunner(options);  // lives as long as the page
    // A failed start returns Finish()'s code before a frame callback is set.
    if (!runner->Start()) return runner->Finish();
    // A rate of 0 follows the browser's own animation frames, and false lets this call return.
    // Main then ends while the frames go on, which is why the runner is on the heap: a local one
    // would be gone by the first frame.
    emscripten_set_main_loop_arg(BrowserFrame, runner, 0, false);
    return 0;
}
#else
std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }

int Play(App::Options options) { return App::GameRunner(std::move(options)).Run(); }
#endif

}  // namespace

int main(int programArgc, char** programArgv) {
    std::vector<std::string> words = Arguments(programArgc, programArgv);
    std::vector<char*> pointers;
    // These point into the strings of `words`, which must therefore not grow or change until
    // parsing is done.
    for (std::string& word : words) pointers.push_back(word.data());
    // No null follows the last pointer, unlike in the program's own argv, so readers must go by
    // this count.
    const int argc = static_cast<int>(pointers.size());
    char** argv = pointers.data();

    App::Options options;
    CLI::App cli{"Tollybrook: a stick-figure prison-break story game"};
    cli.set_version_flag("--version", std::string("tollybrook ") + TOLLYBROOK_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window (fixed 1/60 s steps)");
    cli.add_option("--open", options.open,
                   "Window template to open first (listed below); the game's own start when not given")
        ->type_name("NAME");
    // The check returns the problem as text, and an empty text lets the value through.
    cli.add_option("--seconds", options.seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::Validator([](std::string& s) { return App::CommandLine::SecondsProblem(s); }, ""))
        ->type_name("SECONDS");
    // Held as text while parsing and turned into options.size afterwards, when the check has
    // passed it.
    std::string size;
    cli.add_option("--size", size, "Screen size in pixels of a headless run or the window, e.g. 1080x2340")
        ->check(CLI::Validator([](std::string& s) { return App::CommandLine::SizeProblem(s); }, ""))
        ->type_name("WxH");
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data")->type_name("DIR");
    cli.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file (also headless)")
        ->type_name("FILE");
    cli.add_option("--autoplay", options.autoplay, "Play N choices headless by a bot tapping at random, then sum up")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{100000000}));
    cli.add_option("--script", options.script, "Play the scenario FILE headless, one step a line (see README)")
        ->type_name("FILE");
    // Bound to no variable: the folder goes to ResourceFolder during the parse, before the code
    // after it looks for templates.
    cli.add_option("--resources", "Folder of the game's resources (also $TOLLYBROOK_RESOURCES)")
        ->type_name("DIR")
        ->each([](const std::string& folder) { Engine::ResourceFolder::Use(folder); });

    // Tools: inspect a player's data or the content, then exit.
    bool profile = false, remoteConfig = false, notifications = false, checkContent = false;
    int analyticsCount = 20;
    cli.add_flag("--profile", profile, "Print every stored profile key with its type and value");
    // The number may be left out, so the value cannot tell whether the option was given; count()
    // does that further down.
    auto* analytics = cli.add_option("--analytics", analyticsCount, "Print the last N analytics events (20)")
                          ->expected(0, 1)
                          ->default_str("20");
    cli.add_flag("--remote-config", remoteConfig, "Print the active remote configuration values");
    cli.add_flag("--notifications", notifications, "Print the pending local notifications");
    cli.add_flag("--check-content", checkContent, "Load every template and report errors");
    std::string soundsDir;
    // An empty DIR, such as a quoted shell variable that is not set, is refused during the parse,
    // before a folder is made.
    auto* exportSounds =
        cli.add_option("--export-sounds", soundsDir, "Write every sound effect and music track as WAV files to DIR")
            ->type_name("DIR")
            ->check([](const std::string& dir) { return dir.empty() ? std::string("needs a folder") : std::string(); });
    // Given as a function, so the templates are listed when the help text is made and not at every
    // start.
    cli.footer([] {
        return "Window templates for --open (in " + Engine::TemplateLibrary::Root().string() + "):\n" +
               App::WindowNames::Wrapped(App::WindowNames::All());
    });
    // For --help, --version or a bad argument this macro prints and returns from main, so what
    // follows works with options that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    if (!size.empty()) options.size = App::CommandLine::ReadSize(size);

    // A lambda, so the folder is resolved for the tools that read the player's data and not for
    // the others.
    auto dataDir = [&] { return Engine::DataFolder::Resolve(options.dataDir); };
    // The first tool in this order wins: with --profile and --notifications both given, just the
    // profile is printed.
    if (profile) return App::PrintProfile(dataDir(), std::cout);
    if (analytics->count() > 0) return App::PrintAnalytics(dataDir(), analyticsCount, std::cout);
    if (remoteConfig) return App::PrintRemoteConfig(dataDir(), std::cout);
    if (notifications) return App::PrintNotifications(dataDir(), std::cout);
    if (exportSounds->count() > 0) return App::ExportSounds(soundsDir, std::cout);
    // The tools above return before this test; the content check and the game come after it.
    if (!TemplatesFound()) return 1;
    if (checkContent) return App::CheckContent(std::cout);
    if (!options.open.empty() && !WindowExists(options.open)) return 2;
    return Play(options);
}
