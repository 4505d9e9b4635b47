#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AnalyticsTool.h"
#include "app/ContentCheck.h"
#include "app/GameRunner.h"
#include "app/NotificationsTool.h"
#include "app/ProfileTool.h"
#include "app/SoundExportTool.h"
#include "engine/platform/DataFolder.h"

int main(int argc, char** argv) {
    using namespace Vorlund;
    App::Options options;
    CLI::App cli{"Tollybrook: a stick-figure prison-break story game"};
    cli.set_version_flag("--version", std::string("tollybrook ") + TOLLYBROOK_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window (fixed 1/60 s steps)");
    cli.add_option("--open", options.open, "Window template to open first")->capture_default_str();
    cli.add_option("--seconds", options.seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data");
    cli.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file (also headless)");

    // Tools: inspect a player's data or the content, then exit.
    bool profile = false, remoteConfig = false, notifications = false, checkContent = false;
    int analyticsCount = 20;
    cli.add_flag("--profile", profile, "Print every stored profile key with its type and value");
    auto* analytics = cli.add_option("--analytics", analyticsCount, "Print the last N analytics events (20)")
                          ->expected(0, 1)
                          ->default_str("20");
    cli.add_flag("--remote-config", remoteConfig, "Print the active remote configuration values");
    cli.add_flag("--notifications", notifications, "Print the pending local notifications");
    cli.add_flag("--check-content", checkContent, "Load every template and report errors");
    std::string soundsDir;
    cli.add_option("--export-sounds", soundsDir, "Write every sound effect and music track as WAV files to DIR");
    CLI11_PARSE(cli, argc, argv);

    auto dataDir = [&] { return Engine::DataFolder::Resolve(options.dataDir); };
    if (profile) return App::PrintProfile(dataDir(), std::cout);
    if (analytics->count() > 0) return App::PrintAnalytics(dataDir(), analyticsCount, std::cout);
    if (remoteConfig) return App::PrintRemoteConfig(dataDir(), std::cout);
    if (notifications) return App::PrintNotifications(dataDir(), std::cout);
    if (checkContent) return App::CheckContent(std::cout);
    if (!soundsDir.empty()) return App::ExportSounds(soundsDir, std::cout);
    return App::GameRunner(options).Run();
}
