#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/types/GameEnums.h"
#include "framework/types/ItemKey.h"
#include "game/flow/Config.h"
#include "game/profile/LocalDateTime.h"

namespace Vorlund::Brackwater {

// Everything the game keeps between runs, each value under its key in Prefs::Store(). Reads go
// to the store every time; writes reach it at once. Operations that change what a view shows
// dispatch their signal, and some report a user property to analytics. A write that would store
// a negative count is ignored. Main thread only.
class UserProfile {
public:
    UserProfile() = delete;

    // --- In-memory state -----------------------------------------------------------------
    // Start of the current playing-time measurement; the root controller sets it when enabled.
    static inline std::optional<LocalDateTime> startTime;
    // Map path line to highlight.
    static inline int32_t DynamicLineIndex = 0;
    // Piece length of the reported case trace, and the longest trace that is stored.
    static constexpr int32_t CHOP_SIZE = 32;
    static constexpr int32_t TRACE_LIMIT = 3 * CHOP_SIZE;
    // The slot chest that stands for money instead of an item.
    static inline const std::string SPECIAL_ITEM_KEY = MakeItemKey(Config::HOME_CASE, 1);

    // --- Money and spins -------------------------------------------------------------------
    static int32_t GetMoney();
    static void SetMoney(int32_t money, bool fireEvent);
    // `money` may be negative; a balance that would drop below 0 stays as it is.
    static void AddMoney(int32_t money);
    // Gives a profile without money the starting money and spins.
    static void UpdateMoney();
    static void ResetMoney();
    static int32_t GetSpin();
    static void SetSpin(int32_t spins);
    static void ResetSpin();
    // `withLimit` caps the result at SLOT_SPINS_LIMIT (a balance above it is not lowered).
    static void AddSpin(int32_t spins, bool withLimit);
    // Starts the spin regeneration when the balance drops below the limit, stops it while the
    // balance is still at or above it.
    static void SubtractSpin(int32_t spins);
    static void AddSpendSpin(int32_t spins);
    static int32_t GetSpendSpin();
    static void AddBoughtItemMoney(int32_t addedValue);
    static int32_t GetBoughtItemMoney();

    // --- Items, cases, marks ---------------------------------------------------------------
    static std::string GetItemKey(std::string_view caseId, int32_t itemId);
    // The parts of an item key; nothing unless it splits into exactly two.
    static std::optional<std::string> GetCaseIdFromItemKey(std::string_view itemKey);
    static std::optional<std::string> GetItemIdFromItemKey(std::string_view itemKey);
    static bool IsPurchase(std::string_view caseId, int32_t itemId);
    static void Purchase(std::string_view caseId, int32_t itemId);
    static void Purchase(std::string_view itemKey);
    static bool IsMoneyItem(std::string_view itemKey);
    // True the first time only.
    static bool Unlock(std::string_view caseId);
    static bool IsUnlock(std::string_view caseId);
    // True the first time a shot scene of the first case is discovered.
    static bool IsDiscoveredShotSmoke();
    static bool IsDiscoveredShotBubble();
    static void MarkRightItem(std::string_view caseId, int32_t itemId);
    static bool IsItemMarked(std::string_view caseId, int32_t itemId);
    static bool IsUnlockAllItems();
    static void SetUnlockAllItems();

    // --- Passed cases, trace and fails -----------------------------------------------------
    static bool IsPassedCase(int32_t n);
    static void SetPassedCase(int32_t n);
    // Marks a visited case and adds it to the trace while the trace fits TRACE_LIMIT.
    static void CheckInPassedCase(int32_t n);
    static std::string GetCaseTrace();
    // Pieces of `length` characters, the last one shorter.
    static std::vector<std::string> Chop(std::string_view value, int32_t length);
    static std::string GetFailKey(std::string_view caseIndex, std::string_view failCode);
    static bool IsFailPassed(std::string_view caseIndex, std::string_view failCode);
    static void SetFailPassed(std::string_view caseIndex, std::string_view failCode);
    static int32_t GetUniqueFail(std::string_view caseId);
    static void AddUniqueFail(std::string_view caseId);
    static int32_t GetTotalUniqueFail();
    static void IncrementTotalUniqueFail();
    static int32_t GetTotalFailCount();
    static void IncrementTotalFailCount();
    static int32_t GetTotalSuccessCount();
    static void IncrementTotalSuccessCount();
    // Debug tools only.
    static void SetTotalSuccessCountForTesting(int32_t val);
    static int32_t GetTotalLuckyCount();
    static void IncrementTotalLuckyCount();
    static int32_t GetDiscoverCaseCount();
    static void AddDiscoverCaseCount();
    static int32_t GetPlayedCaseCount();
    static void AddPlayedCaseCount();
    static int32_t GetPigFail();
    static void SetPigFail(int32_t value);

    // --- Achievements ----------------------------------------------------------------------
    static float GetAchievementProgress(ARCHIVE_TYPE type);
    // Accepts 0..1 and only a real change; reaching 1 raises the achievement notice.
    static void SetAchievementProgress(ARCHIVE_TYPE type, float progress);
    static void NotifyAchievementUpdated();
    static void CloseNotifyAchievementUpdated();
    static bool IsAchievementUpdated();
    static void SetAchievementUpdated(bool updated);
    static int32_t GetAchievementCurHints(ARCHIVE_TYPE type);
    static int32_t IncrementAchievementCurHints(ARCHIVE_TYPE type);
    static void SetAchivementClaim(ARCHIVE_TYPE type, bool isClaimed);
    static bool IsAchiementClaim(ARCHIVE_TYPE type);
    static bool IsArchivementGot(ARCHIVE_TYPE type);
    // Completes the achievement. Story endings show their popup every time; any other shows it
    // and is logged the first time only.
    static void SetArchivement(ARCHIVE_TYPE type);
    // The level key of a levelled achievement; empty for the others.
    static std::string GetAchievementLevelKey(ARCHIVE_TYPE type);
    static int32_t GetAchievementLevel(ARCHIVE_TYPE type);
    static void SetAchievementLevel(ARCHIVE_TYPE type, int32_t level);
    // The counter behind a levelled achievement; 0 for the others.
    static int32_t GetAchievementItemsCount(ARCHIVE_TYPE type);
    static std::string GetLuckyKey(LUCKY_NUMBER luckyType);
    static bool IsGotLuckyNumber(LUCKY_NUMBER luckyType);
    // Records a lucky number once and moves the lucky-number achievement on.
    static void SetLuckyNumberAchievement(LUCKY_NUMBER luckyType);

    // --- Flags and settings ----------------------------------------------------------------
    static bool IsFirstTime();
    static void SetFirstTime();
    static bool IsVideoFirstTime();
    static void SetVideoFirstTime();
    static void SetIsFish(bool isFish);
    static bool IsFinishTutorialOld();
    static void SetFinishTutorialOld(bool finish);
    static bool IsFinishTutorialNew();
    static void SetFinishTutorialNew(bool finish);
    static bool IsWatchIntroPrison();
    static void SetWatchIntroPrison(bool watched);
    static void SetFirstFailPassed(bool passed);
    static void EnableSound();
    static void DisableSound();
    static bool IsEnableSound();
    static void EnableMusic();
    static void DisableMusic();
    static bool IsEnableMusic();

    // --- Daily bonus bookkeeping -----------------------------------------------------------
    static int32_t GetLastTimeCheckDailyBonus();
    static void SetLastTimeCheckDailyBonus(int32_t timeStamp);
    static int32_t GetLastRewardedDayNum();
    static void SetLastRewardedDayNum(int32_t dayNum);
    static bool IsFirstTimeCheckDailyBonus();
    static void SetFirstTimeCheckDailyBonusIsOver();

    // --- Usage counters --------------------------------------------------------------------
    // Both answer the incremented count, also when it overflowed and was not stored.
    static int32_t GetVideoCount();
    static int32_t IncrementVideoCount();
    static int32_t GetInterstitialCount();
    static int32_t IncrementInterstitialCount();
    static int32_t LoadUsingTime();
    static void SaveUsingTime(int32_t time);
    // The stored playing time plus the seconds since startTime.
    static int32_t GetUsingTime();
    static int32_t GetUserLevel();
    // Only ever raises the level.
    static void SetUserLevel(int32_t level);
    // Whether a spin stamp was ever saved; once true it stays true for the run.
    static bool IsSpinFirstTimeSave();

    // --- Whole profile ---------------------------------------------------------------------
    // Deletes every key, then gives the profile its starting money, spins and first chapter.
    static void ResetAllData();

private:
    static inline bool isSpinSave = false;
};

}  // namespace Vorlund::Brackwater
