#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/GameRunner.h"

int main(int argc, char** argv) {
    Vorlund::App::Options options;
    CLI::App cli{"Tollybrook: a stick-figure prison-break story game"};
    cli.set_version_flag("--version", std::string("tollybrook ") + TOLLYBROOK_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window (fixed 1/60 s steps)");
    cli.add_option("--open", options.open, "Window template to open first")->capture_default_str();
    cli.add_option("--seconds", options.seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data");
    cli.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    CLI11_PARSE(cli, argc, argv);
    return Vorlund::App::GameRunner(options).Run();
}
