#pragma once
#include "levels/common/DelayedBoard.h"

namespace Vorlund::Brackwater {

// Floor 33: ladder or stairs. A template without a board makes it a plain backdrop.
class Floor33Controller final : public DelayedBoard {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Floor33Controller() : DelayedBoard(BOARD_DELAY) {}
};

}  // namespace Vorlund::Brackwater
