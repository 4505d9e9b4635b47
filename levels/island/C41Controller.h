/*
 * Sets up the shared natives case with ForestRunning::RED and adds no behaviour of its own.
 */
#pragma once
#include "levels/island/ForestRunning.h"
#include "levels/island/NativesCase.h"

namespace Vorlund::Brackwater {

// The red-painted natives.
class C41Controller final : public NativesCase {
public:
    C41Controller() : NativesCase(ForestRunning::RED) {}
};

}  // namespace Vorlund::Brackwater
