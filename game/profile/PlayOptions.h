#pragma once
#include <string_view>

namespace Vorlund::Brackwater {

// The player's comfort switches of the settings menu (fast-forward of seen scenes, the
// board's input guard, relaxed timing) and the scenes seen to their outcome. Each lives
// under its own key beside the profile's; none changes what the story does.
namespace PlayOptions {

inline constexpr int FAST_FORWARD_SCALE = 3;        // steps a frame while a seen scene is sped up
inline constexpr float INPUT_GUARD_TIME = 0.35f;    // seconds a shown board ignores taps on its items
inline constexpr float RELAXED_TIMING_FACTOR = 1.5f;

bool IsFastForwardOn();  // on unless switched off
void SetFastForward(bool on);
bool IsInputGuardOn();  // on unless switched off
void SetInputGuard(bool on);
bool IsRelaxedTimingOn();  // off unless switched on
void SetRelaxedTiming(bool on);

// The one place that decides how long a reaction test or a timed quiz lasts.
float TimingFactor();
inline float ReactionTime(float seconds) { return seconds * TimingFactor(); }

// A scene played to its board, fail, success or next case.
bool IsSceneSeen(std::string_view caseId);
void MarkSceneSeen(std::string_view caseId);

}  // namespace PlayOptions
}  // namespace Vorlund::Brackwater
