#include "game/choices/ItemOutcomes.h"

#include "engine/store/Prefs.h"
#include "framework/types/ItemKey.h"

namespace Vorlund::Brackwater {

namespace {
constexpr std::string_view OUTCOME_PREFIX = "io$";
constexpr std::string_view STAMPS_OFF_KEY = "stamps_off";

Engine::KeyValueStore& Store() { return Engine::Prefs::Store(); }
std::string OutcomeKey(std::string_view caseId, int32_t item) {
    return std::string(OUTCOME_PREFIX) + MakeItemKey(caseId, item);
}
}  // namespace

void ItemOutcomes::Picked(std::string_view caseId, int32_t item) { pending = Pick{std::string(caseId), item}; }

void ItemOutcomes::Book(int32_t outcome) {
    if (!pending) return;
    const std::string key = OutcomeKey(pending->caseId, pending->item);
    Store().SetInt(key, Store().GetInt(key) | outcome);
    pending.reset();
}

void ItemOutcomes::Failed() { Book(FAILED); }
void ItemOutcomes::Succeeded() { Book(LED_ON); }

// The picking case's first navigation is the card's own leave into its target, which may
// still fail; any later one, or one from another case, means the story went on.
void ItemOutcomes::WentOn(std::string_view caseId, bool isNavigation) {
    if (!pending) return;
    if (caseId == pending->caseId) {
        if (!isNavigation) return;  // the picking case's board again: a retry, not progress
        if (!pending->navigated) {
            pending->navigated = true;
            return;
        }
    }
    Book(LED_ON);
}

int32_t ItemOutcomes::Get(std::string_view caseId, int32_t item) { return Store().GetInt(OutcomeKey(caseId, item)); }

bool ItemOutcomes::IsStampsOn() { return Store().GetInt(STAMPS_OFF_KEY) <= 0; }
void ItemOutcomes::SetStampsOn(bool on) { Store().SetInt(STAMPS_OFF_KEY, on ? 0 : 1); }

}  // namespace Vorlund::Brackwater
