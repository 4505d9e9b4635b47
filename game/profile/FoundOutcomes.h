#pragma once
#include <string_view>

namespace Vorlund::Brackwater {

// What of the story's fails and endings the player has found, for the rap sheet and the map's
// pips. Fails are the profile's own unique fails; endings are kept under "end$CASE" when a
// case's success shows. The rap sheet's switch in the settings menu covers the pips too.
namespace FoundOutcomes {

bool IsFailFound(std::string_view caseId, std::string_view failCode);
bool IsEndingFound(std::string_view caseId);
void MarkEndingFound(std::string_view caseId);

bool IsRapSheetOn();  // on unless switched off
void SetRapSheetOn(bool on);

}  // namespace FoundOutcomes
}  // namespace Vorlund::Brackwater
