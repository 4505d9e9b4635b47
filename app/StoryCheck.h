#pragma once
#include <string>
#include <vector>

namespace Vorlund::App {

// Follows the story through the shipped templates: every board item, every way a level
// script ends its case, every jump and quiz leads to a template; every fail names a caption
// that exists; every case can be reached from the first one; every map chapter opens a case.
// One line per problem: "FILE: PATH: reason".
class StoryCheck {
public:
    static constexpr const char* FIRST_CASE = "C0";
    static constexpr const char* MAP = "Map";

    static std::vector<std::string> Problems(const std::vector<std::string>& templateNames);
};

}  // namespace Vorlund::App
