#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/signals/AVorEvent.h"
#include "framework/types/AchievementData.h"
#include "framework/types/AnalyticsEnums.h"
#include "framework/types/CaseData.h"
#include "framework/types/GameEnums.h"
#include "framework/types/MoneyFlyingInfo.h"
#include "framework/types/SlotProperty.h"

// The game's signals. Each is an empty type of its own, so that two signals with the same
// payload have separate listeners. Record payloads are shared: the dispatcher creates the
// record and every listener sees the same one.
namespace Vorlund::Brackwater {

class AchievementWindowOpen : public Stick::AVorEvent<> {};
class BoardShownSignal : public Stick::AVorEvent<std::string> {};  // case id; each time a board shows
class ChangeMoneySignal : public Stick::AVorEvent<int32_t> {};  // new money balance
class ChangePinSignal : public Stick::AVorEvent<int32_t> {};  // new spin count
class ChangeSoundSpeed : public Stick::AVorEvent<float> {};  // pitch, accepted in -3..3
class ChangeVolume : public Stick::AVorEvent<float> {};  // volume, accepted in 0..1
class ClaimDailyBonusSignal : public Stick::AVorEvent<> {};
class CloseMap : public Stick::AVorEvent<> {};
class CloseSlotCase : public Stick::AVorEvent<> {};
class CloseSlotForTutorial : public Stick::AVorEvent<> {};
class DailyBonusRewardSignal : public Stick::AVorEvent<int32_t> {};  // day number paid
class FinishRotating : public Stick::AVorEvent<std::vector<int32_t>> {};  // reel stops, then money and spin reward
class FireQuizBackEvent : public Stick::AVorEvent<> {};
class FireQuizNextEvent : public Stick::AVorEvent<> {};
class FirstCaseSignal : public Stick::AVorEvent<> {};
class GetTheCaseFromMap : public Stick::AVorEvent<std::string> {};  // case id chosen on the map
class GoToMapCase : public Stick::AVorEvent<> {};
class GoToTheCase : public Stick::AVorEvent<std::string> {};  // target case id
class HideCoinSignal : public Stick::AVorEvent<> {};
class HideQuizHintSignal : public Stick::AVorEvent<> {};
class HideSuccessFailSignal : public Stick::AVorEvent<> {};
class HomeSignal : public Stick::AVorEvent<> {};
class InitDailyBonusPanelSignal : public Stick::AVorEvent<int32_t> {};  // current day number
class ItemPurchaseSignal : public Stick::AVorEvent<std::string> {};  // item key
class LeaveSlotSignal : public Stick::AVorEvent<> {};
class LogAdPlace : public Stick::AVorEvent<Analytics::AD_PLACE> {};
class MoneyFlyingEvent : public Stick::AVorEvent<std::shared_ptr<const MoneyFlyingInfo>> {};
class NewAchievementUnlock : public Stick::AVorEvent<> {};
class OpenHintWindow : public Stick::AVorEvent<std::shared_ptr<const AchievementData>> {};
class OpenMap : public Stick::AVorEvent<std::string> {};  // case id of the caller
class OpenMapForIntro : public Stick::AVorEvent<> {};
class OpenSlotCase : public Stick::AVorEvent<std::string> {};  // item key
class OpenSlotCaseFromSelection : public Stick::AVorEvent<> {};
class OpenSlotCaseWithProperty : public Stick::AVorEvent<std::shared_ptr<const SlotProperty>> {};
class PlayBackgroundMusic : public Stick::AVorEvent<BACKGROUND_TYPE> {};
class PlaySound : public Stick::AVorEvent<SOUND_TYPE> {};
class PlaySoundAdditional : public Stick::AVorEvent<SOUND_TYPE> {};
class PlaySoundLoop : public Stick::AVorEvent<SOUND_TYPE> {};
class Q4CheckSuccess : public Stick::AVorEvent<> {};
class RapSheetSwitched : public Stick::AVorEvent<> {};  // the settings turned the rap sheet on or off
class Q4FailSignal : public Stick::AVorEvent<> {};
class Q4Start : public Stick::AVorEvent<Engine::Vector3> {};
class Q4SuccessSignal : public Stick::AVorEvent<> {};
class Q6TapRight : public Stick::AVorEvent<> {};
class Q6TapWrong : public Stick::AVorEvent<> {};
class QFiveStickFire : public Stick::AVorEvent<> {};
class ResetSoundSpeed : public Stick::AVorEvent<> {};
class ResetVolume : public Stick::AVorEvent<> {};
class RetryFromStartSignal : public Stick::AVorEvent<> {};
class ScaleTheHeart : public Stick::AVorEvent<> {};
class ShowAchievementEvent : public Stick::AVorEvent<ARCHIVE_TYPE> {};
class ShowCoinSignal : public Stick::AVorEvent<> {};
class ShowFailSignal : public Stick::AVorEvent<std::string> {};  // fail info
class ShowSuccessSignal : public Stick::AVorEvent<std::string> {};  // case id
class SlotMoneyUpdate : public Stick::AVorEvent<int32_t> {};
class StartGenerateSpinSignal : public Stick::AVorEvent<> {};
class StartRotating : public Stick::AVorEvent<std::vector<int32_t>> {};  // stop position per reel
class StopBackgroundMusic : public Stick::AVorEvent<> {};
class StopGenerateSpinSignal : public Stick::AVorEvent<> {};
class StopSound : public Stick::AVorEvent<> {};
class SuccessVideoReward : public Stick::AVorEvent<> {};
class SwitchCaseSignal : public Stick::AVorEvent<std::shared_ptr<const Stick::CaseData>> {};
class TotalFailIncrement : public Stick::AVorEvent<int32_t> {};  // new total fail count
class TotalSuccessIncrement : public Stick::AVorEvent<int32_t> {};  // new total success count
class TryAgainSignal : public Stick::AVorEvent<> {};
class UnblockSlotMachine : public Stick::AVorEvent<> {};
class UpdateFailCount : public Stick::AVorEvent<> {};
class UpdateSelectionCase : public Stick::AVorEvent<std::string> {};  // case id

}  // namespace Vorlund::Brackwater
