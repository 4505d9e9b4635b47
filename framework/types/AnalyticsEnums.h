#pragma once
#include <cstdint>

// Enumerations of analytics parameters; events carry the numbers, so they never change.
namespace Vorlund::Analytics {

// How a case window was reached.
enum class START_CASE_TYPE : int32_t { NORMAL_FLOW = 0, RESTART = 1, MAP = 2 };

// Which kind of window a display time belongs to.
enum class TIME_TYPE : int32_t { SLOT = 0, CASE = 1 };

// Where a rewarded video was asked for.
enum class AD_PLACE : int32_t {
    RETRY = 0,
    MONEY_MAP = 1,
    MONEY_SELECTION = 2,
    SPIN = 3,
    GO_MAP = 4,
    VIDEO_SUCCESS = 5,
    HINT = 6,
    QUIZ_HINT = 7,
    RIGHT_ITEM = 8,
};

enum class MONEY_DIRECTION : int32_t { EARN = 0, SPEND = 1 };

// There is no 0.
enum class QUIZ_STATE : int32_t { START = 1, SUCCESS = 2 };

enum class MONEY_TYPE : int32_t {
    EARN_SLOT = 0,
    EARN_VIDEO = 1,
    EARN_VIDEO_MAP = 2,
    SPEND_ITEM = 3,
    SPEND_MAP = 4,
    EARN_DAILY_BONUS = 5,
    SPEND_RESTART = 6,
    EARN_PIG = 7,
    EARN_ACHIEVEMENT = 8,
};

// Which panel opened the map.
enum class PANEL_SOURCE : int32_t { SELECTION = 0, FAIL = 1, SUCCESS = 2 };

}  // namespace Vorlund::Analytics
