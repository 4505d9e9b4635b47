#pragma once
#include <string>
#include <utility>

#include "framework/types/VorProperty.h"

namespace Vorlund::Brackwater {

// Properties of the map popup.
class MapProperty : public Stick::VorProperty {
public:
    MapProperty(bool isSimpleVersion, std::string caseIndex)
        : CaseIndex(std::move(caseIndex)), IsSimpleVersion(isSimpleVersion) {}

    std::string CaseIndex;  // the chapter or case the player comes from
    bool IsSimpleVersion;
};

}  // namespace Vorlund::Brackwater
