#pragma once
#include <cstdint>

#include "framework/types/AnalyticsEnums.h"

namespace Vorlund::Stick {

// Properties a window receives when it is opened; subclasses add their own fields and
// are handed around as std::shared_ptr<VorProperty>.
class VorProperty {
public:
    VorProperty() = default;
    explicit VorProperty(Analytics::START_CASE_TYPE startType) : startType(startType) {}
    virtual ~VorProperty() = default;

    int32_t ItemId = 0;
    Analytics::START_CASE_TYPE startType = Analytics::START_CASE_TYPE::NORMAL_FLOW;
    // Lets the case that leads here pick a variant of the target's scene.
    int32_t VariantId = 0;
};

}  // namespace Vorlund::Stick
