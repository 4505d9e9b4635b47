/*
 * Sets up the shared natives case with ForestRunning::GREEN and adds no behaviour of its own.
 */
#pragma once
#include "levels/island/ForestRunning.h"
#include "levels/island/NativesCase.h"

namespace Vorlund::Brackwater {

// The green-painted natives.
class C40Controller final : public NativesCase {
public:
    C40Controller() : NativesCase(ForestRunning::GREEN) {}
};

}  // namespace Vorlund::Brackwater
