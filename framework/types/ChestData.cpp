/*
 * Builds a chest prize with its item key; the sprite name starts empty.
 */
#include "framework/types/ChestData.h"

#include "framework/types/ItemKey.h"

namespace Vorlund::Brackwater {

ChestData::ChestData(std::string_view caseId, int32_t itemId) : ItemKey(MakeItemKey(caseId, itemId)) {}

}  // namespace Vorlund::Brackwater
