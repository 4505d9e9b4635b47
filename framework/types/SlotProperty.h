#pragma once
#include <string>
#include <vector>

#include "framework/types/ChestData.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Brackwater {

// Properties of the slot-machine popup.
class SlotProperty : public Stick::VorProperty {
public:
    std::string SourceCaseId;  // the case the machine is opened from
    std::vector<ChestData> ChestList;
};

}  // namespace Vorlund::Brackwater
