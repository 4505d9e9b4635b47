/*
 * Joins a case id and an item number into one key; neither part is checked.
 */
#include "framework/types/ItemKey.h"

namespace Vorlund::Brackwater {

std::string MakeItemKey(std::string_view caseId, int32_t itemId) {
    std::string key(caseId);
    key += ITEM_KEY_DEVIDER;
    key += std::to_string(itemId);
    return key;
}

}  // namespace Vorlund::Brackwater
