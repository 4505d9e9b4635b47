#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorlund::Brackwater {

// One prize a slot-machine chest can give.
class ChestData {
public:
    ChestData(std::string_view caseId, int32_t itemId);

    std::string ItemKey;
    std::string ItemSprite;  // sprite name, set by the creator
};

}  // namespace Vorlund::Brackwater
