#pragma once
#include "levels/island/Case28Com.h"

namespace Vorlund::Brackwater {

// The village's stake: the same fire as Case28Com, and reaching it is a story milestone.
class Case51Controller final : public Case28Com {
public:
    static constexpr int32_t USER_LEVEL = 14;

    void Start() override;
};

}  // namespace Vorlund::Brackwater
