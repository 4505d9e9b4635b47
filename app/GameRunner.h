#pragma once
#include "app/Options.h"

namespace Vorlund::App {

// Sets up the engine, opens the first window and runs the frame loop.
class GameRunner {
public:
    explicit GameRunner(Options options) : options_(std::move(options)) {}
    int Run();

private:
    Options options_;
};

}  // namespace Vorlund::App
