/*
 * Keeps the player's wallet, progress, achievements and settings as separate values in the
 * preference store, which the getters read afresh. A typical writer checks the range, stores the
 * value, and then tells the game by signal and, for some values, the analytics service. Counters
 * go through AddCount or IncrementWrapping, which differ in what they do at the 32-bit limit. Two
 * things are held in memory instead: startTime, the start of this run's usage clock, and
 * isSpinSave, a remembered yes.
 */
#include "game/profile/UserProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/store/Prefs.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/Util.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {

using Stick::Signals;

// These strings are the saved format: changing one makes existing profiles lose the value stored
// under it.
constexpr std::string_view MONEY_KEY = "money";
constexpr std::string_view SPIN_KEY = "pin";
constexpr std::string_view SPEND_SPIN_KEY = "s_spin";
constexpr std::string_view BOUGHT_ITEM_MONEY_KEY = "bimk";
constexpr std::string_view UNLOCK_PREFIX = "u$";
constexpr std::string_view MARK_PREFIX = "mark$";
constexpr std::string_view UNLOCK_ALL_ITEMS_KEY = "ulaik";
constexpr std::string_view PASSED_PREFIX = "passed";
constexpr std::string_view TRACE_KEY = "trace";
constexpr std::string_view TRACE_START = "|";
constexpr std::string_view FAIL_PASSED_PREFIX = "p$";
constexpr std::string_view UNIQUE_FAIL_PREFIX = "f$";
constexpr std::string_view TOTAL_UNIQUE_FAIL_KEY = "tuf";
constexpr std::string_view TOTAL_FAIL_KEY = "ttf";
constexpr std::string_view TOTAL_SUCCESS_KEY = "tsuc";
constexpr std::string_view TOTAL_LUCKY_KEY = "tluc";
constexpr std::string_view LUCKY_PREFIX = "l$";
constexpr std::string_view DISCOVER_KEY = "discover";
constexpr std::string_view PLAYED_CASE_KEY = "play_count";
constexpr std::string_view PIG_KEY = "pig";
constexpr std::string_view ACHIEVEMENT_PROGRESS_PREFIX = "apro$";
constexpr std::string_view ACHIEVEMENT_CLAIM_PREFIX = "aclaim$";
// Extends the claim prefix, yet cannot collide with it: claim keys continue with the achievement's
// number, as in "aclaim$3", and hint keys with "cu" first, as in "aclaim$cu3".
constexpr std::string_view ACHIEVEMENT_HINTS_PREFIX = "aclaim$cu";
constexpr std::string_view ACHIEVEMENT_GOT_PREFIX = "a$";
constexpr std::string_view FAIL_LEVEL_KEY = "alefail$";
constexpr std::string_view SUCCESS_LEVEL_KEY = "alesuc$";
constexpr std::string_view ACHIEVEMENT_NOTICE_KEY = "anot";
constexpr std::string_view FIRST_KEY = "first";
constexpr std::string_view VIDEO_FIRST_TIME_KEY = "vi_ftime";
constexpr std::string_view IS_FISH_KEY = "is_fish";
constexpr std::string_view TUTORIAL_OLD_KEY = "t$0";
constexpr std::string_view TUTORIAL_NEW_KEY = "t$0new";
constexpr std::string_view INTRO_KEY = "intro";
constexpr std::string_view FIRST_FAIL_KEY = "fg$";
constexpr std::string_view MUSIC_OFF_KEY = "s$m";
constexpr std::string_view SOUND_OFF_KEY = "s$s";
constexpr std::string_view DAILY_BONUS_CHECK_KEY = "dblck";
constexpr std::string_view DAILY_BONUS_DAY_KEY = "dblrnk";
constexpr std::string_view DAILY_BONUS_FIRST_CHECK_KEY = "dbftck";
constexpr std::string_view VIDEO_COUNT_KEY = "video";
constexpr std::string_view INTERSTITIAL_COUNT_KEY = "inter";
constexpr std::string_view USING_TIME_KEY = "utime";
constexpr std::string_view USER_LEVEL_KEY = "level";

// The shot scenes of the first case, kept as discovery marks among the unlocks.
constexpr std::string_view SHOT_SMOKE_DISCOVERY = "0.1.0smoke";
constexpr std::string_view SHOT_BUBBLE_DISCOVERY = "0.1.0bubble";
// Reported for a trace piece that does not exist.
constexpr std::string_view NO_TRACE_PIECE = "^";

Engine::KeyValueStore& Store() { return Engine::Prefs::Store(); }
Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }

std::string Key(std::string_view prefix, std::string_view part) {
    std::string key(prefix);
    key += part;
    return key;
}
std::string Key(std::string_view prefix, int32_t number) { return Key(prefix, std::to_string(number)); }
// The enum's numeric value becomes part of the saved key, so renumbering ARCHIVE_TYPE would attach
// stored progress to other achievements.
std::string Key(std::string_view prefix, ARCHIVE_TYPE type) { return Key(prefix, static_cast<int32_t>(type)); }

void SetFlag(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Adds to a stored count and answers the count kept; a result that would be negative or not fit
// in 32 bits is not stored.
int32_t AddCount(std::string_view key, int64_t delta) {
    const int32_t current = Store().GetInt(key);
    const int64_t next = current + delta;
    if (next < 0 || next > std::numeric_limits<int32_t>::max()) return current;
    Store().SetInt(key, static_cast<int32_t>(next));
    return static_cast<int32_t>(next);
}

// Counts up with 32-bit wrap-around; a count that wrapped to negative is answered but not stored.
int32_t IncrementWrapping(std::string_view key) {
    // Added as unsigned because signed overflow is undefined. At 2147483647 the answer is
    // -2147483648 and the store keeps 2147483647, so later calls answer the same negative number.
    const auto count = static_cast<int32_t>(static_cast<uint32_t>(Store().GetInt(key)) + 1u);
    if (count >= 0) Store().SetInt(key, count);
    return count;
}

// Splits an item key into its case id and item id; nothing unless it has exactly one separator.
std::optional<std::pair<std::string_view, std::string_view>> SplitItemKey(std::string_view itemKey) {
    const size_t separator = itemKey.find(Config::DEVIDER);
    if (separator == std::string_view::npos || itemKey.find(Config::DEVIDER, separator + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{itemKey.substr(0, separator), itemKey.substr(separator + 1)};
}

}  // namespace

// --- Money and spins -------------------------------------------------------------------------

int32_t UserProfile::GetMoney() { return Store().GetInt(MONEY_KEY); }

// A negative balance is ignored without a word to the caller. fireEvent governs the signal alone;
// analytics hears of the balance either way.
void UserProfile::SetMoney(int32_t money, bool fireEvent) {
    if (money < 0) return;
    Store().SetInt(MONEY_KEY, money);
    Analytic().SetUPCoinBalance(money);
    if (fireEvent) Signals::Get<ChangeMoneySignal>().Dispatch(money);
}

void UserProfile::AddMoney(int32_t money) {
    // Summed in 64 bits so that the range check sees the true result. A negative amount spends,
    // all or nothing: taking 50 from a balance of 30 stores nothing and sends no signal.
    const int64_t next = int64_t{GetMoney()} + money;
    if (next < 0 || next > std::numeric_limits<int32_t>::max()) return;
    Store().SetInt(MONEY_KEY, static_cast<int32_t>(next));
    Signals::Get<ChangeMoneySignal>().Dispatch(static_cast<int32_t>(next));
}

void UserProfile::UpdateMoney() {
    // Tests for the key, not the amount, so a player who has spent everything down to 0 is not
    // given the starting money again.
    if (!Store().HasKey(MONEY_KEY)) ResetMoney();
}

// Resets the spins along with the money.
void UserProfile::ResetMoney() {
    SetMoney(Config::BEGIN_MONEY, true);
    SetSpin(Config::BEGIN_SPINS);
}

int32_t UserProfile::GetSpin() { return Store().GetInt(SPIN_KEY); }

// Stores without a signal; AddSpin and SubtractSpin send ChangePinSignal themselves.
void UserProfile::SetSpin(int32_t spins) {
    if (spins >= 0) Store().SetInt(SPIN_KEY, spins);
}

void UserProfile::ResetSpin() { SetSpin(Config::BEGIN_SPINS); }

// With a limit of 10, holding 8 and adding 5 gives 10. Holding 12 and adding 5 leaves 12, and
// since nothing changed, no signal is sent.
void UserProfile::AddSpin(int32_t spins, bool withLimit) {
    if (spins <= 0) return;
    const int32_t old = GetSpin();
    int64_t next = int64_t{old} + spins;
    // The cap stops the growth at the limit; it never takes away spins held above it.
    if (withLimit) next = std::max<int64_t>(old, std::min<int64_t>(Config::SLOT_SPINS_LIMIT, next));
    // Applies without the limit too, so the narrowing cast below cannot overflow.
    next = std::min<int64_t>(next, std::numeric_limits<int32_t>::max());
    if (next == old) return;
    SetSpin(static_cast<int32_t>(next));
    Signals::Get<ChangePinSignal>().Dispatch(static_cast<int32_t>(next));
}

void UserProfile::SubtractSpin(int32_t spins) {
    if (spins <= 0) return;
    const int32_t old = GetSpin();
    const int32_t next = old - spins;
    // A cost above what is held takes nothing and sends no change signal.
    if (next >= 0) {
        SetSpin(next);
        Signals::Get<ChangePinSignal>().Dispatch(next);
    }
    // Decides what happens to spin generation. With a limit of 10, going from 12 to 11 stops it,
    // going from 10 to 9 starts it, and going from 8 to 7 does neither, so a refill already under
    // way keeps its start time.
    if (next >= Config::SLOT_SPINS_LIMIT) {
        Signals::Get<StopGenerateSpinSignal>().Dispatch();
    } else if (old >= Config::SLOT_SPINS_LIMIT) {
        // Saved ahead of the signal, so that whoever reacts to it can already read the new time.
        Util::SaveTime(false);
        Signals::Get<StartGenerateSpinSignal>().Dispatch();
    }
}

void UserProfile::AddSpendSpin(int32_t spins) {
    if (spins >= 0) AddCount(SPEND_SPIN_KEY, spins);
}

int32_t UserProfile::GetSpendSpin() { return Store().GetInt(SPEND_SPIN_KEY); }

// The amount may be negative here; AddCount refuses a change that would take the total below zero.
void UserProfile::AddBoughtItemMoney(int32_t addedValue) { AddCount(BOUGHT_ITEM_MONEY_KEY, addedValue); }

int32_t UserProfile::GetBoughtItemMoney() { return Store().GetInt(BOUGHT_ITEM_MONEY_KEY); }

// --- Items, cases, marks ---------------------------------------------------------------------

std::string UserProfile::GetItemKey(std::string_view caseId, int32_t itemId) { return MakeItemKey(caseId, itemId); }

// Copied into a string, because the split parts are views into the caller's key.
std::optional<std::string> UserProfile::GetCaseIdFromItemKey(std::string_view itemKey) {
    const auto parts = SplitItemKey(itemKey);
    if (!parts) return std::nullopt;
    return std::string(parts->first);
}

std::optional<std::string> UserProfile::GetItemIdFromItemKey(std::string_view itemKey) {
    const auto parts = SplitItemKey(itemKey);
    if (!parts) return std::nullopt;
    return std::string(parts->second);
}

// An item counts as bought through any of three routes: everything unlocked, the Config switch, or
// its own entry holding 1.
bool UserProfile::IsPurchase(std::string_view caseId, int32_t itemId) {
    return IsUnlockAllItems() || Config::IS_AUTO_PURCHASED || Store().GetInt(GetItemKey(caseId, itemId)) == 1;
}

void UserProfile::Purchase(std::string_view caseId, int32_t itemId) { Purchase(GetItemKey(caseId, itemId)); }

// The item key is itself the store key, with no prefix. The signal goes out even if the item was
// already bought.
void UserProfile::Purchase(std::string_view itemKey) {
    Store().SetInt(itemKey, 1);
    Signals::Get<ItemPurchaseSignal>().Dispatch(std::string(itemKey));
}

bool UserProfile::IsMoneyItem(std::string_view itemKey) { return itemKey == SPECIAL_ITEM_KEY; }

bool UserProfile::Unlock(std::string_view caseId) {
    const std::string key = Key(UNLOCK_PREFIX, caseId);
    // Looked up before the write, which creates the key. The answer is therefore true for the
    // first unlock and false for repeats.
    const bool wasUnlocked = Store().HasKey(key);
    Store().SetInt(key, 1);
    return !wasUnlocked;
}

bool UserProfile::IsUnlock(std::string_view caseId) {
    return Config::IS_AUTO_MAP || Store().GetInt(Key(UNLOCK_PREFIX, caseId)) == 1;
}

// Asking also marks: the first call records the discovery and answers true, later ones answer
// false. Calling it just to look would use up that first answer.
bool UserProfile::IsDiscoveredShotSmoke() { return Unlock(SHOT_SMOKE_DISCOVERY); }

bool UserProfile::IsDiscoveredShotBubble() { return Unlock(SHOT_BUBBLE_DISCOVERY); }

// Puts the mark prefix before the whole item key, which keeps the mark apart from the purchase
// stored under the bare key.
void UserProfile::MarkRightItem(std::string_view caseId, int32_t itemId) {
    Store().SetInt(Key(MARK_PREFIX, GetItemKey(caseId, itemId)), 1);
}

bool UserProfile::IsItemMarked(std::string_view caseId, int32_t itemId) {
    return Store().GetInt(Key(MARK_PREFIX, GetItemKey(caseId, itemId))) == 1;
}

bool UserProfile::IsUnlockAllItems() { return Store().GetInt(UNLOCK_ALL_ITEMS_KEY) == 1; }

void UserProfile::SetUnlockAllItems() { Store().SetInt(UNLOCK_ALL_ITEMS_KEY, 1); }

// --- Passed cases, trace and fails -----------------------------------------------------------

bool UserProfile::IsPassedCase(int32_t n) { return Store().GetInt(Key(PASSED_PREFIX, n)) > 0; }

void UserProfile::SetPassedCase(int32_t n) { Store().SetInt(Key(PASSED_PREFIX, n), 1); }

void UserProfile::CheckInPassedCase(int32_t n) {
    // A case enters the trace once, at its first pass, so replays neither lengthen it nor report
    // it again.
    if (IsPassedCase(n)) return;
    SetPassedCase(n);
    // The trace grows from its start sign in the order of passing: cases 3 and then 12 give
    // "|:3:12".
    const std::string trace = GetCaseTrace() + ":" + std::to_string(n);
    // A trace beyond the limit is neither stored nor reported: the shorter one stays in the store,
    // and the case remains marked as passed.
    if (static_cast<int32_t>(trace.size()) > TRACE_LIMIT) return;
    Store().SetString(TRACE_KEY, trace);

    const std::vector<std::string> pieces = Chop(trace, CHOP_SIZE);
    // Goes through the full number of slots, not just the filled ones, so that a slot without a
    // piece is reported as NO_TRACE_PIECE.
    for (int32_t i = 0; i < TRACE_LIMIT / CHOP_SIZE; ++i) {
        const auto index = static_cast<size_t>(i);
        Analytic().SetUPCaseTrace(index < pieces.size() ? pieces[index] : std::string(NO_TRACE_PIECE), i);
    }
}

std::string UserProfile::GetCaseTrace() {
    if (!Store().HasKey(TRACE_KEY)) return std::string(TRACE_START);
    return Store().GetString(TRACE_KEY);
}

std::vector<std::string> UserProfile::Chop(std::string_view value, int32_t length) {
    // A length of zero would never advance the loop below, so the text comes back whole.
    if (length <= 0) return {std::string(value)};
    std::vector<std::string> pieces;
    // The last piece may be shorter: "|:3:12" cut by 4 gives "|:3:" and "12". An empty text gives
    // no pieces.
    for (size_t start = 0; start < value.size(); start += static_cast<size_t>(length)) {
        pieces.emplace_back(value.substr(start, static_cast<size_t>(length)));
    }
    return pieces;
}

std::string UserProfile::GetFailKey(std::string_view caseIndex, std::string_view failCode) {
    std::string key = Key(FAIL_PASSED_PREFIX, caseIndex);
    // The separator keeps pairs distinct: without it, case "1" with fail "12" and case "11" with
    // fail "2" would share a key.
    key += Config::DEVIDER;
    key += failCode;
    return key;
}

bool UserProfile::IsFailPassed(std::string_view caseIndex, std::string_view failCode) {
    return Store().GetInt(GetFailKey(caseIndex, failCode)) > 0;
}

void UserProfile::SetFailPassed(std::string_view caseIndex, std::string_view failCode) {
    Store().SetInt(GetFailKey(caseIndex, failCode), 1);
}

int32_t UserProfile::GetUniqueFail(std::string_view caseId) { return Store().GetInt(Key(UNIQUE_FAIL_PREFIX, caseId)); }

void UserProfile::AddUniqueFail(std::string_view caseId) { AddCount(Key(UNIQUE_FAIL_PREFIX, caseId), 1); }

int32_t UserProfile::GetTotalUniqueFail() { return Store().GetInt(TOTAL_UNIQUE_FAIL_KEY); }

void UserProfile::IncrementTotalUniqueFail() { AddCount(TOTAL_UNIQUE_FAIL_KEY, 1); }

int32_t UserProfile::GetTotalFailCount() { return Store().GetInt(TOTAL_FAIL_KEY); }

void UserProfile::IncrementTotalFailCount() {
    // The count is what the store holds afterwards. At the 32-bit maximum it stays the same, and
    // the signal and analytics still receive it.
    const int32_t count = AddCount(TOTAL_FAIL_KEY, 1);
    Signals::Get<TotalFailIncrement>().Dispatch(count);
    Analytic().SetUPFailCount(count);
}

int32_t UserProfile::GetTotalSuccessCount() { return Store().GetInt(TOTAL_SUCCESS_KEY); }

void UserProfile::IncrementTotalSuccessCount() {
    Signals::Get<TotalSuccessIncrement>().Dispatch(AddCount(TOTAL_SUCCESS_KEY, 1));
}

// Sets the count directly, without the signal that IncrementTotalSuccessCount sends.
void UserProfile::SetTotalSuccessCountForTesting(int32_t val) {
    if (val >= 0) Store().SetInt(TOTAL_SUCCESS_KEY, val);
}

int32_t UserProfile::GetTotalLuckyCount() { return Store().GetInt(TOTAL_LUCKY_KEY); }

void UserProfile::IncrementTotalLuckyCount() { AddCount(TOTAL_LUCKY_KEY, 1); }

int32_t UserProfile::GetDiscoverCaseCount() { return Store().GetInt(DISCOVER_KEY); }

void UserProfile::AddDiscoverCaseCount() { Analytic().SetUPFinishedCaseNum(AddCount(DISCOVER_KEY, 1)); }

int32_t UserProfile::GetPlayedCaseCount() { return Store().GetInt(PLAYED_CASE_KEY); }

void UserProfile::AddPlayedCaseCount() { AddCount(PLAYED_CASE_KEY, 1); }

int32_t UserProfile::GetPigFail() { return Store().GetInt(PIG_KEY); }

void UserProfile::SetPigFail(int32_t value) {
    if (value >= 0) Store().SetInt(PIG_KEY, value);
}

// --- Achievements ----------------------------------------------------------------------------

float UserProfile::GetAchievementProgress(ARCHIVE_TYPE type) {
    return Store().GetFloat(Key(ACHIEVEMENT_PROGRESS_PREFIX, type));
}

void UserProfile::SetAchievementProgress(ARCHIVE_TYPE type, float progress) {
    const float old = GetAchievementProgress(type);
    // Written as a negated range check so that NaN, which fails both comparisons, is turned away
    // with values outside 0 to 1.
    if (!(progress >= 0.0f && progress <= 1.0f)) return;
    // The smallest positive float as threshold means that any real difference passes and an equal
    // value returns here. Storing 1 again therefore does not raise the notice a second time.
    if (!(std::fabs(progress - old) >= std::numeric_limits<float>::denorm_min())) return;
    Store().SetFloat(Key(ACHIEVEMENT_PROGRESS_PREFIX, type), progress);
    if (progress >= 1.0f) NotifyAchievementUpdated();
}

// The signal serves those listening now, while the stored flag keeps the notice until
// CloseNotifyAchievementUpdated clears it, even across a restart.
void UserProfile::NotifyAchievementUpdated() {
    Signals::Get<NewAchievementUnlock>().Dispatch();
    SetAchievementUpdated(true);
}

void UserProfile::CloseNotifyAchievementUpdated() {
    Signals::Get<AchievementWindowOpen>().Dispatch();
    SetAchievementUpdated(false);
}

bool UserProfile::IsAchievementUpdated() { return Store().GetInt(ACHIEVEMENT_NOTICE_KEY) > 0; }

void UserProfile::SetAchievementUpdated(bool updated) { SetFlag(ACHIEVEMENT_NOTICE_KEY, updated); }

int32_t UserProfile::GetAchievementCurHints(ARCHIVE_TYPE type) {
    return Store().GetInt(Key(ACHIEVEMENT_HINTS_PREFIX, type));
}

int32_t UserProfile::IncrementAchievementCurHints(ARCHIVE_TYPE type) {
    return AddCount(Key(ACHIEVEMENT_HINTS_PREFIX, type), 1);
}

void UserProfile::SetAchivementClaim(ARCHIVE_TYPE type, bool isClaimed) {
    SetFlag(Key(ACHIEVEMENT_CLAIM_PREFIX, type), isClaimed);
}

bool UserProfile::IsAchiementClaim(ARCHIVE_TYPE type) { return Store().GetInt(Key(ACHIEVEMENT_CLAIM_PREFIX, type)) > 0; }

bool UserProfile::IsArchivementGot(ARCHIVE_TYPE type) {
    const std::string key = Key(ACHIEVEMENT_GOT_PREFIX, type);
    // An entry of its own decides alone, even a 0 beside full progress. Without one, progress of 1
    // counts as got.
    if (Store().HasKey(key)) return Store().GetInt(key) > 0;
    return GetAchievementProgress(type) >= 1.0f;
}

void UserProfile::SetArchivement(ARCHIVE_TYPE type) {
    // Must be read before the progress is set to 1, which would itself make the achievement count
    // as got.
    const bool wasGot = IsArchivementGot(type);
    SetAchievementProgress(type, 1.0f);
    // Story endings are shown on each call, already got or not, and return before the analytics
    // entry.
    if (IsStoryEnding(type)) {
        Signals::Get<ShowAchievementEvent>().Dispatch(type);
        return;
    }
    if (wasGot) return;
    Signals::Get<ShowAchievementEvent>().Dispatch(type);
    Analytic().LogAchievement(static_cast<int32_t>(type), GetMoney());
}

// Two achievements have levels. The others get an empty key, which GetAchievementLevel answers
// with 0 and SetAchievementLevel takes as a reason to store nothing.
std::string UserProfile::GetAchievementLevelKey(ARCHIVE_TYPE type) {
    switch (type) {
        case ARCHIVE_TYPE::TRY_AND_TRY: return std::string(FAIL_LEVEL_KEY);
        case ARCHIVE_TYPE::WIN: return std::string(SUCCESS_LEVEL_KEY);
        default: return {};
    }
}

int32_t UserProfile::GetAchievementLevel(ARCHIVE_TYPE type) {
    const std::string key = GetAchievementLevelKey(type);
    return key.empty() ? 0 : Store().GetInt(key);
}

void UserProfile::SetAchievementLevel(ARCHIVE_TYPE type, int32_t level) {
    const std::string key = GetAchievementLevelKey(type);
    if (level >= 0 && !key.empty()) Store().SetInt(key, level);
}

// Supplies the running total behind a counted achievement; types without one answer 0.
int32_t UserProfile::GetAchievementItemsCount(ARCHIVE_TYPE type) {
    switch (type) {
        case ARCHIVE_TYPE::TRY_AND_TRY: return GetTotalFailCount();
        case ARCHIVE_TYPE::LUCKY_NUMBER: return GetTotalLuckyCount();
        case ARCHIVE_TYPE::WIN: return GetTotalSuccessCount();
        default: return 0;
    }
}

std::string UserProfile::GetLuckyKey(LUCKY_NUMBER luckyType) {
    return Key(LUCKY_PREFIX, static_cast<int32_t>(luckyType));
}

bool UserProfile::IsGotLuckyNumber(LUCKY_NUMBER luckyType) { return Store().GetInt(GetLuckyKey(luckyType)) > 0; }

void UserProfile::SetLuckyNumberAchievement(LUCKY_NUMBER luckyType) {
    // Each number counts once, so finding it again cannot push the total up.
    if (IsGotLuckyNumber(luckyType)) return;
    Store().SetInt(GetLuckyKey(luckyType), 1);
    IncrementTotalLuckyCount();
    // Both sides are cast to avoid integer division, which would give 0 until the last number: 2
    // found out of 4 is 0.5.
    const float ratio = static_cast<float>(GetTotalLuckyCount()) / static_cast<float>(LUCKY_NUMBER_COUNT);
    SetAchievementProgress(ARCHIVE_TYPE::LUCKY_NUMBER, ratio);
    if (ratio >= 1.0f) SetArchivement(ARCHIVE_TYPE::LUCKY_NUMBER);
}

// --- Flags and settings ----------------------------------------------------------------------

bool UserProfile::IsFirstTime() { return !Store().HasKey(FIRST_KEY); }

// What counts is that the key exists, since IsFirstTime does not look at its value.
// VIDEO_FIRST_TIME_KEY works the same way.
void UserProfile::SetFirstTime() { Store().SetInt(FIRST_KEY, 1); }

bool UserProfile::IsVideoFirstTime() { return !Store().HasKey(VIDEO_FIRST_TIME_KEY); }

void UserProfile::SetVideoFirstTime() { Store().SetInt(VIDEO_FIRST_TIME_KEY, 1); }

void UserProfile::SetIsFish(bool isFish) {
    SetFlag(IS_FISH_KEY, isFish);
    Analytic().SetUPIsFish(isFish);
}

bool UserProfile::IsFinishTutorialOld() { return true; }

void UserProfile::SetFinishTutorialOld(bool finish) { SetFlag(TUTORIAL_OLD_KEY, finish); }

bool UserProfile::IsFinishTutorialNew() { return Store().GetInt(TUTORIAL_NEW_KEY) != 0; }

void UserProfile::SetFinishTutorialNew(bool finish) { SetFlag(TUTORIAL_NEW_KEY, finish); }

bool UserProfile::IsWatchIntroPrison() { return Store().GetInt(INTRO_KEY) != 0; }

void UserProfile::SetWatchIntroPrison(bool watched) { SetFlag(INTRO_KEY, watched); }

void UserProfile::SetFirstFailPassed(bool passed) { SetFlag(FIRST_FAIL_KEY, passed); }

// Sound and music are stored as "off" flags, so a new profile has both on.
void UserProfile::EnableSound() { Store().SetInt(SOUND_OFF_KEY, 0); }

void UserProfile::DisableSound() {
    Store().SetInt(SOUND_OFF_KEY, 1);
    // Sent because the flag by itself does not silence what is already playing.
    Signals::Get<StopSound>().Dispatch();
}

bool UserProfile::IsEnableSound() { return Store().GetInt(SOUND_OFF_KEY) <= 0; }

void UserProfile::EnableMusic() {
    // Cleared before the signal, so that a listener asking IsEnableMusic already gets yes. The
    // music that starts is the home track, whichever played before.
    Store().SetInt(MUSIC_OFF_KEY, 0);
    Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HOME);
}

void UserProfile::DisableMusic() {
    Store().SetInt(MUSIC_OFF_KEY, 1);
    Signals::Get<StopBackgroundMusic>().Dispatch();
}

bool UserProfile::IsEnableMusic() { return Store().GetInt(MUSIC_OFF_KEY) <= 0; }

// --- Daily bonus bookkeeping -----------------------------------------------------------------

int32_t UserProfile::GetLastTimeCheckDailyBonus() { return Store().GetInt(DAILY_BONUS_CHECK_KEY); }

void UserProfile::SetLastTimeCheckDailyBonus(int32_t timeStamp) { Store().SetInt(DAILY_BONUS_CHECK_KEY, timeStamp); }

int32_t UserProfile::GetLastRewardedDayNum() { return Store().GetInt(DAILY_BONUS_DAY_KEY); }

void UserProfile::SetLastRewardedDayNum(int32_t dayNum) { Store().SetInt(DAILY_BONUS_DAY_KEY, dayNum); }

// True until SetFirstTimeCheckDailyBonusIsOver has been called; the check time and the rewarded
// day play no part.
bool UserProfile::IsFirstTimeCheckDailyBonus() { return Store().GetInt(DAILY_BONUS_FIRST_CHECK_KEY) <= 0; }

void UserProfile::SetFirstTimeCheckDailyBonusIsOver() { Store().SetInt(DAILY_BONUS_FIRST_CHECK_KEY, 1); }

// --- Usage counters --------------------------------------------------------------------------

int32_t UserProfile::GetVideoCount() { return Store().GetInt(VIDEO_COUNT_KEY); }

// The caller must be ready for a negative answer once the counter has reached the 32-bit maximum.
int32_t UserProfile::IncrementVideoCount() { return IncrementWrapping(VIDEO_COUNT_KEY); }

int32_t UserProfile::GetInterstitialCount() { return Store().GetInt(INTERSTITIAL_COUNT_KEY); }

int32_t UserProfile::IncrementInterstitialCount() { return IncrementWrapping(INTERSTITIAL_COUNT_KEY); }

int32_t UserProfile::LoadUsingTime() { return Store().GetInt(USING_TIME_KEY); }

void UserProfile::SaveUsingTime(int32_t time) {
    if (time >= 0) Store().SetInt(USING_TIME_KEY, time);
}

int32_t UserProfile::GetUsingTime() {
    const LocalDateTime now = LocalDateTime::Now();
    // The first call starts the clock for this run, so it adds no seconds of its own.
    if (!startTime) startTime = now;
    // Whole seconds of this run, added to the stored total without saving the sum: with 100
    // stored, a call 42.7 seconds after the first answers 142.
    const double seconds = std::trunc(now - *startTime);
    const double total = static_cast<double>(LoadUsingTime()) + seconds;
    // The local clock can be set back while the game runs, which may make the total negative; 0 is
    // answered then.
    if (!(total >= 0)) return 0;
    // Held to the 32-bit maximum before the cast, which is undefined for larger values.
    return static_cast<int32_t>(std::min<double>(total, std::numeric_limits<int32_t>::max()));
}

int32_t UserProfile::GetUserLevel() {
    if (!Store().HasKey(USER_LEVEL_KEY)) {
        // The first read writes the 0, so the key exists from then on.
        Store().SetInt(USER_LEVEL_KEY, 0);
        return 0;
    }
    return Store().GetInt(USER_LEVEL_KEY);
}

void UserProfile::SetUserLevel(int32_t level) {
    // The level can rise but not fall, and an equal level is not reported to analytics again.
    if (level <= GetUserLevel()) return;
    Store().SetInt(USER_LEVEL_KEY, level);
    Analytic().SetUPUserLevel(level);
}

bool UserProfile::IsSpinFirstTimeSave() {
    // Just a yes is remembered. Until the time key exists, each call looks in the store again.
    if (!isSpinSave) isSpinSave = Store().HasKey(Util::TIME_KEY);
    return isSpinSave;
}

// --- Whole profile ---------------------------------------------------------------------------

void UserProfile::ResetAllData() {
    // Has to come first, or it would wipe the starting values set below. It empties the whole
    // store, so the play options, seen scenes and found endings kept there go too.
    Store().DeleteAll();
    // Fires the money signal so that a balance on display follows the reset; the spins are set
    // without one.
    SetMoney(Config::BEGIN_MONEY, true);
    SetSpin(Config::BEGIN_SPINS);
    // Restores access to the first chapter, whose unlock entry was deleted with the rest.
    Unlock(Config::FIRST_CHAPTER);
    // Sent last, when listeners that read the profile find the reset values.
    Signals::Get<UpdateFailCount>().Dispatch();
}

}  // namespace Vorlund::Brackwater
