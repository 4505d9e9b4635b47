#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/types/CaseType.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Stick {

// A request to leave a case for the next one: which case, which item was picked, and
// the properties the target window gets.
class CaseData {
public:
    CaseData(std::string caseId, int32_t itemId, CASE_TYPE caseType);

    void SetCaseType(CASE_TYPE type) { caseType = type; }

    const std::string& GetCurCase() const { return curCase; }
    CASE_TYPE GetCaseType() const { return caseType; }
    const std::string& GetCaseId() const { return caseId; }
    int32_t GetItemId() const { return itemId; }

    // Each request starts with its own default properties.
    std::shared_ptr<VorProperty> Properties = std::make_shared<VorProperty>();

private:
    std::string caseId;
    int32_t itemId;
    CASE_TYPE caseType;
    // The case name of caseId; a text has no "none", so this is caseId itself ("" for "").
    std::string curCase;
};

}  // namespace Vorlund::Stick
