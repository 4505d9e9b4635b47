#pragma once
#include <cstdint>
#include <string_view>

namespace Vorlund::Engine {

// A profile value only the browser test of saving uses (tests/web): from the page's console it
// writes a number under KEY and reads back what the key held, so that a reload can show that an
// acknowledged write was kept. The page exposes it as Module._tollybrook_test_mark(value); the
// game never reads the key.
class WebTestMark {
public:
    static constexpr std::string_view KEY = "WebTestMark";
    static constexpr std::int32_t NOTHING = -1;
    static constexpr std::int32_t NOT_OPEN = -2;  // the program has not opened the profile yet

    // Stores `value` and answers what the key held before. Logs "Test mark <value> stored" once
    // the store holds it.
    static std::int32_t Set(std::int32_t value);
};

}  // namespace Vorlund::Engine
