#pragma once
#include <cstdint>
#include <string_view>

// Game enumerations. The numbers are stored in the profile and sent in signals, so they
// never change.
namespace Vorlund::Brackwater {

enum class SOUND_TYPE : int32_t {
    TYPING = 0,
    BUTTON_CLICK = 1,
    SLOT_SPINNING = 2,
    SLOT_STOP = 3,
    SLOT_REWARD = 4,
    SLOT_OPEN_CHEST = 5,
    SLOT_SPIN_REWARD = 6,
    SINK_POP = 7,
    SINK_OVER = 8,
    WALKING = 9,
    RUNNING = 10,
    PARKOUR = 11,
    HAMMER = 12,
    CRAWL = 13,
    MARIO_PIPE = 14,
    BROWSER_FIRE = 15,
    MARIO_JUMP = 16,
    MARIO_DIE = 17,
    MARIO_GAMEOVER = 18,
    BUBBLE_BULLET = 19,
    TEAR_GAS = 20,
    MACHINE_GUN = 21,
    BALLON_DEFLATE = 22,
    GAS_RELEASE = 23,
    WASHING = 24,
    RAT_SQUEAL = 25,
    BLOWING = 26,
    BODY_HITTING = 27,
    ELEVATOR_DOOR = 28,
    TALKING = 29,
    INVISIBLE = 30,
    WHISTLING = 31,
    BOING = 32,
    HELICOPTER_FLY = 33,
    HELICOPTER_INSIDE = 34,
    BROKEN_STRING = 35,
    MANHOLE_OPEN = 36,
    MANHOLE_REMOVE = 37,
    DIVING = 38,
    SPLASH = 39,
    FISHING_REEL = 40,
    FISHING_NET = 41,
    BOAT_CRASH = 42,
    WOOD_BURNING = 43,
    PRAYING = 44,
    CLOCK = 45,
    CHEERING = 46,
    SWORD = 47,
    SLAP = 48,
    BOAT_RUNNING = 49,
};
// Values run from 0 without gaps; a value selects a clip by index.
inline constexpr int32_t SOUND_TYPE_COUNT = 50;

enum class BACKGROUND_TYPE : int32_t { BG_BACKDOOR = 0, BG_HAPPY = 1, BG_UP = 2, BG_HOME = 3 };

enum class ARCHIVE_TYPE : int32_t {
    BACKDOOR_ENDING = 0,
    UP_ENDING = 1,
    HAPPY_ENDING = 2,
    PRISON_MASTER = 3,
    TRY_AND_TRY = 4,
    WHERE_AM_I = 5,
    TOLVANE = 6,
    LUCKY_NUMBER = 7,
    SECRET_1 = 8,
    SECRET_2 = 9,
    WIN = 10,
};
inline constexpr int32_t ARCHIVE_TYPE_COUNT = 11;

// The enumerator's name, e.g. "UP_ENDING"; "" for a number outside the enumeration.
std::string_view ToString(ARCHIVE_TYPE type);
// A story ending is an achievement whose lower-cased name contains "ending".
bool IsStoryEnding(ARCHIVE_TYPE type);

// Hidden lucky spots; there is no 0.
enum class LUCKY_NUMBER : int32_t { LUCKY_LIFT = 1, LUCKY_CORRIDOR = 2, LUCKY_OFFICER = 3, LUCKY_PRINCESS = 4 };
// Finding all of them completes the lucky-number achievement.
inline constexpr int32_t LUCKY_NUMBER_COUNT = 4;

// Flight path of a coin burst.
enum class MOVING_STYLE : int32_t { STRAIGHT = 0, DOUBLE = 1 };

}  // namespace Vorlund::Brackwater
