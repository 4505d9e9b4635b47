/*
 * Fills a case switch request from its id, picked item and type.
 */
#include "framework/types/CaseData.h"

#include <utility>

namespace Vorlund::Stick {

// Copies the member, since the parameter is already moved from; caseId must stay declared before
// curCase.
CaseData::CaseData(std::string caseId, int32_t itemId, CASE_TYPE caseType)
    : caseId(std::move(caseId)), itemId(itemId), caseType(caseType), curCase(this->caseId) {}

}  // namespace Vorlund::Stick
