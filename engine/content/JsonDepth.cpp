/*
 * Walks a JSON document depth first with an explicit stack and reports the path to the first
 * container beyond the limit.
 */
#include "engine/content/JsonDepth.h"

namespace Vorlund::Engine {

std::optional<std::vector<std::string>> JsonDepth::FindTooDeep(const nlohmann::json& doc, std::size_t limit) {
    if (!doc.is_structured()) return std::nullopt;
    struct Level {
        const nlohmann::json* value;
        nlohmann::json::const_iterator next;
        std::size_t index = 0;  // of `next`, for lists
    };
    std::vector<Level> stack{{&doc, doc.cbegin()}};
    std::vector<std::string> keys;  // keys[i] leads from stack[i] to stack[i + 1]
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.next == top.value->cend()) {
            stack.pop_back();
            if (!keys.empty()) keys.pop_back();
            continue;
        }
        const nlohmann::json& child = *top.next;
        std::string key = top.value->is_object() ? top.next.key() : std::to_string(top.index);
        // Advance before the push below, which can move the stack's storage and leave `top`
        // dangling.
        ++top.next;
        ++top.index;
        if (!child.is_structured()) continue;
        keys.push_back(std::move(key));
        // With limit 2, {"a": [[1]]} returns "a", "0": the inner list would be the third level.
        if (stack.size() >= limit) return keys;
        stack.push_back({&child, child.cbegin()});
    }
    return std::nullopt;
}

}  // namespace Vorlund::Engine
