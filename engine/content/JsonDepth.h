#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vorlund::Engine {

// How deeply a parsed content file nests. The readers after the JSON parser (templates,
// rigs, error messages that print a value) recurse, so a file nested thousands deep would
// exhaust the stack; it is refused before they see it. The walk itself does not recurse.
class JsonDepth {
public:
    // Objects and lists, the document itself included; shipped content nests about 10 deep.
    static constexpr std::size_t MAX = 64;

    // The keys and list indices leading to the first object or list nested deeper than
    // `limit`; nothing when the document stays within it.
    static std::optional<std::vector<std::string>> FindTooDeep(const nlohmann::json& doc, std::size_t limit = MAX);
};

}  // namespace Vorlund::Engine
