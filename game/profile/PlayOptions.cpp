/*
 * Stores the comfort switches and the seen-scene marks as 0 or 1 in the shared preference store,
 * with nothing cached, so a change counts from the next read. The getters and setters of the "off"
 * flags both negate, and the two must stay in step or a switch would read back reversed.
 */
#include "game/profile/PlayOptions.h"

#include <string>

#include "engine/store/Prefs.h"

namespace Vorlund::Brackwater::PlayOptions {

namespace {
// The two switches on by default are stored as "off" flags: an absent key is the default.
constexpr std::string_view FAST_FORWARD_OFF_KEY = "option_fast_forward_off";
constexpr std::string_view INPUT_GUARD_OFF_KEY = "option_input_guard_off";
constexpr std::string_view RELAXED_TIMING_KEY = "option_relaxed_timing";
constexpr std::string_view SCENE_SEEN_PREFIX = "scene_seen_";

Engine::KeyValueStore& Store() { return Engine::Prefs::Store(); }
bool Flag(std::string_view key) { return Store().GetInt(key) == 1; }
void SetFlag(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
std::string SeenKey(std::string_view caseId) { return std::string(SCENE_SEEN_PREFIX).append(caseId); }
}  // namespace

bool IsFastForwardOn() { return !Flag(FAST_FORWARD_OFF_KEY); }
void SetFastForward(bool on) { SetFlag(FAST_FORWARD_OFF_KEY, !on); }
bool IsInputGuardOn() { return !Flag(INPUT_GUARD_OFF_KEY); }
void SetInputGuard(bool on) { SetFlag(INPUT_GUARD_OFF_KEY, !on); }
bool IsRelaxedTimingOn() { return Flag(RELAXED_TIMING_KEY); }
void SetRelaxedTiming(bool on) { SetFlag(RELAXED_TIMING_KEY, on); }

// Read at each call: with relaxed timing on, ReactionTime turns 2 seconds into 3.
float TimingFactor() { return IsRelaxedTimingOn() ? RELAXED_TIMING_FACTOR : 1.0f; }

bool IsSceneSeen(std::string_view caseId) { return Flag(SeenKey(caseId)); }
void MarkSceneSeen(std::string_view caseId) {
    // Checked first so that replaying a seen scene does not write to the store again.
    if (!IsSceneSeen(caseId)) SetFlag(SeenKey(caseId), true);
}

}  // namespace Vorlund::Brackwater::PlayOptions
