/*
 * Answers which fails and endings have been found and whether the rap sheet is on. Fails are
 * looked up in UserProfile and have no copy here, while endings and the switch are keys of their
 * own in the same preference store.
 */
#include "game/profile/FoundOutcomes.h"

#include <string>

#include "engine/store/Prefs.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater::FoundOutcomes {

namespace {
constexpr std::string_view ENDING_PREFIX = "end$";
constexpr std::string_view RAP_SHEET_OFF_KEY = "rapsheet_off";

Engine::KeyValueStore& Store() { return Engine::Prefs::Store(); }
std::string EndingKey(std::string_view caseId) { return std::string(ENDING_PREFIX) + std::string(caseId); }
}  // namespace

bool IsFailFound(std::string_view caseId, std::string_view failCode) { return UserProfile::IsFailPassed(caseId, failCode); }

bool IsEndingFound(std::string_view caseId) { return Store().GetInt(EndingKey(caseId)) > 0; }
void MarkEndingFound(std::string_view caseId) { Store().SetInt(EndingKey(caseId), 1); }

// Stored inverted, so that a profile without the key has the rap sheet on.
bool IsRapSheetOn() { return Store().GetInt(RAP_SHEET_OFF_KEY) <= 0; }
void SetRapSheetOn(bool on) { Store().SetInt(RAP_SHEET_OFF_KEY, on ? 0 : 1); }

}  // namespace Vorlund::Brackwater::FoundOutcomes
