/*
 * Runs the hourly spin clock on one stamp, kept both in the key-value store and in saveTime, and
 * adds a first-start stamp and a few small formatting and view helpers. LoadTime feeds
 * GetPreviousSaveTime and GetDifferentHours, and SaveTime writes the stamp back. Whoever credits
 * the passed hours has to read GetDifferentHours before SaveTime, because saving moves the stamp
 * they are counted from.
 */
#include "game/profile/Util.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Button.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

namespace {

constexpr double SECONDS_PER_HOUR = 3600;
constexpr double SECONDS_PER_DAY = 86400;

Engine::KeyValueStore& Store() { return Engine::Prefs::Store(); }

// Whole part of a non-negative count, held to the 32-bit range.
int32_t WholeCount(double value) {
    // The cap comes before the cast because converting a double beyond the int32_t range is
    // undefined behaviour; 3.9 becomes 3.
    return static_cast<int32_t>(std::fmin(std::trunc(value), std::numeric_limits<int32_t>::max()));
}

// The moment in `hourOf`'s hour that has `minuteOf`'s minute and second.
LocalDateTime InHourOf(LocalDateTime hourOf, LocalDateTime minuteOf) {
    LocalDateTime::Fields fields = hourOf.ToFields();
    const LocalDateTime::Fields minuteFields = minuteOf.ToFields();
    fields.minute = minuteFields.minute;
    fields.second = minuteFields.second;
    return LocalDateTime::FromFields(fields);
}

}  // namespace

double Util::GetUnixTime(LocalDateTime time) { return time - BASE_TIME; }

LocalDateTime Util::GetDateTime(int32_t unixTime) { return BASE_TIME.AddSeconds(unixTime); }

void Util::SaveTime(bool custom) {
    // GetPreviousSaveTime reads the old stamp before it is replaced. With custom the minute and
    // second survive, so a partly passed hour still counts: a stamp of 11:45:30 saved at 14:20:00
    // becomes 13:45:30, which keeps the remaining 34:30.
    saveTime = custom ? GetPreviousSaveTime() : LocalDateTime::Now();
    Store().SetInt(TIME_KEY, saveTime->StoredSeconds());
}

LocalDateTime Util::LoadTime() {
    LocalDateTime result = LocalDateTime::Now();
    // The key is checked before the cached value, so once the key is deleted, as a profile reset
    // does, a stamp left in saveTime no longer counts.
    if (Store().HasKey(TIME_KEY)) result = saveTime ? *saveTime : GetDateTime(Store().GetInt(TIME_KEY));
    saveTime = result;
    return result;
}

LocalDateTime Util::GetPreviousSaveTime() {
    if (!UserProfile::IsSpinFirstTimeSave()) return LocalDateTime::Now();
    const LocalDateTime last = LoadTime();
    const LocalDateTime now = LocalDateTime::Now();
    const LocalDateTime candidate = InHourOf(now, last);
    // At 14:20:00 a stamp on 45:30 first gives 14:45:30, still ahead, so the latest tick is an
    // hour earlier.
    return now >= candidate ? candidate : candidate.AddSeconds(-SECONDS_PER_HOUR);
}

double Util::GetRemainTime(LocalDateTime previousSaveTime) {
    const LocalDateTime now = LocalDateTime::Now();
    LocalDateTime next = InHourOf(now, previousSaveTime);
    // At 14:50:00 a stamp on 45:30 gives 14:45:30, already past, so the next tick is 15:45:30,
    // 3330 seconds away.
    if (next < now) next = next.AddSeconds(SECONDS_PER_HOUR);
    return next - now;
}

std::string Util::GetRemainTimeString(LocalDateTime previousSaveTime) {
    const int32_t seconds = WholeCount(GetRemainTime(previousSaveTime));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

int32_t Util::GetDifferentHours() {
    const LocalDateTime last = LoadTime();
    const LocalDateTime now = LocalDateTime::Now();
    double hours = 0;
    if (now > last) {
        hours = (now - last) / SECONDS_PER_HOUR;
        Engine::Log::Info("now = {}", now.ToString());
        Engine::Log::Info("last save = {}", last.ToString());
        Engine::Log::Info("dif hours = {}", hours);
    }
    const int32_t result = WholeCount(hours);
    Engine::Log::Info("result = {}", result);
    return result;
}

void Util::SaveFirstTime() { Store().SetInt(FIRST_TIME_KEY, LocalDateTime::Now().StoredSeconds()); }

LocalDateTime Util::LoadFirstTime() {
    if (!Store().HasKey(FIRST_TIME_KEY)) return LocalDateTime::Now();
    return GetDateTime(Store().GetInt(FIRST_TIME_KEY));
}

int32_t Util::GetRetentionDay() {
    if (!Store().HasKey(FIRST_TIME_KEY)) return 0;
    return static_cast<int32_t>(std::trunc((LocalDateTime::Now() - LoadFirstTime()) / SECONDS_PER_DAY));
}

std::string Util::GetString(int32_t number) {
    return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

void Util::Disable(Engine::Button* button) {
    if (button) button->interactable = false;
}

Engine::Vector3 Util::GetAdjustedLocalScale(float screenRatio) {
    float scale = 1.0f;
    // Only a ratio above the default shrinks the layout: twice the default gives 0.5, anything at
    // or below it keeps 1.
    if (screenRatio > Config::DEFAULT_ASPECT_RATIO) {
        scale = Config::DEFAULT_ASPECT_RATIO / screenRatio;
        Engine::Log::Info("ratio>>> adjust = {0}", scale);
    }
    Engine::Log::Info("ratio>>> screenRatio = {0}, default ratio = {1}", screenRatio, Config::DEFAULT_ASPECT_RATIO);
    const Engine::Vector3 result(scale, scale, scale);
    Engine::Log::Info("ratio>>> result = ({0}, {1}, {2})", result.x, result.y, result.z);
    return result;
}

}  // namespace Vorlund::Brackwater
