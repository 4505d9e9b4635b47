#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlund::Brackwater {

// What picking an item card has led to, kept per (case, item) under "io$CASE_ITEM" so that
// the board can stamp the cards the player already tried. A pick stays pending until its
// outcome shows: a fail (in the target case or in the picking case's own scene) stamps it;
// the story going on past it (a board, a navigation or a success in another case, or the
// picking case's own scene going on) ticks it.
class ItemOutcomes {
public:
    // Bits of the stored value: a card may have failed once and led on another time.
    static constexpr int32_t LED_ON = 1;
    static constexpr int32_t FAILED = 2;

    static void Picked(std::string_view caseId, int32_t item);
    static void Failed();
    // The case `caseId` navigated on (`isNavigation`) or showed its board.
    static void WentOn(std::string_view caseId, bool isNavigation);
    static void Succeeded();
    // The player left the pick's story (home, or a chapter of the map): it led nowhere yet.
    static void Forget() { pending.reset(); }
    static int32_t Get(std::string_view caseId, int32_t item);
    static bool HasFailed(std::string_view caseId, int32_t item) { return (Get(caseId, item) & FAILED) != 0; }
    static bool HasLedOn(std::string_view caseId, int32_t item) { return (Get(caseId, item) & LED_ON) != 0; }

    // The settings menu's switch for the stamps; on unless the player turned it off.
    static bool IsStampsOn();
    static void SetStampsOn(bool on);

private:
    struct Pick {
        std::string caseId;
        int32_t item = 0;
        bool navigated = false;  // the card's own leave has gone out
    };
    static void Book(int32_t outcome);
    static inline std::optional<Pick> pending;
};

}  // namespace Vorlund::Brackwater
