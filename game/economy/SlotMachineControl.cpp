/*
 * Runs the slot machine from lever to payout. PressLever leads through SpinClick, which pays the
 * spins, to StartMachine, which draws a result and sends it to the reels. Each reel reports back
 * through AddFinishCount, and the last report picks a chest, spin or money show. Every show ends
 * in DispatchFinishEvent, but isRotating stays set until UnblockSlotMachine arrives; Unblock then
 * frees the machine and lets auto play go on. The bet in multiplyMode must hold still throughout,
 * as payouts are multiplied by it after landing.
 */
#include "game/economy/SlotMachineControl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MoneyFlyingInfo.h"
#include "framework/types/SlotProperty.h"
#include "game/economy/HintTextCom.h"
#include "game/economy/MoneyPool.h"
#include "game/economy/Row.h"
#include "game/economy/SlotRandom.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(SlotMachineControl);

namespace {

Ads::IronSourceAdManager& AdManager() { return Ads::IronSourceAdManager::Instance(); }
Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }

int32_t Sum(const std::vector<std::string>& texts, const Config::CountTable& table) {
    int32_t sum = 0;
    // A combination that is not in the table adds nothing, so a losing result sums to 0.
    for (const std::string& text : texts)
        if (auto found = table.find(text); found != table.end()) sum += found->second;
    return sum;
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    const Engine::SceneObject* o = object.Get();
    // A missing object counts as hidden, so a window without a guide can still spin.
    return o && o->ActiveSelf();
}

void Write(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->text = std::move(value);
}

void Click() { Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }

}  // namespace

void SlotMachineControl::Bind(Engine::Binder& b) {
    b.Field("progressMaxScale", progressMaxScale);
    b.Field("infoText", infoText);
    b.Field("slotMoney", slotMoney);
    b.Field("remainTime", remainTime);
    b.Field("fullText", fullText);
    b.Field("multiplyTextInfo", multiplyTextInfo);
    b.Field("multiplyTextMode", multiplyTextMode);
    b.Field("returnSpinText", returnSpinText);
    b.Field("spinProgress", spinProgress);
    b.Field("chestReward", chestReward);
    b.Field("chestPicture", chestPicture);
    b.Field("spinReward", spinReward);
    b.Field("handObject", handObject);
    b.Field("guide", guide);
    b.Field("hintObject", hintObject);
    b.Field("infoObject", infoObject);
    b.Field("winLine", winLine);
    b.Field("leverImage", leverImage);
    b.Field("moneyChestSprite", moneyChestSprite);
    b.Field("nonButtonSprite", nonButtonSprite);
    b.Field("singleButtonSprite", singleButtonSprite);
    b.Field("autoButtonSprite", autoButtonSprite);
    b.Field("rows", rows);
    b.Method("PressLever", &SlotMachineControl::PressLever);
    b.Method("ReleaseLever", &SlotMachineControl::ReleaseLever);
    b.Method("ChangeMultiplyMode", &SlotMachineControl::ChangeMultiplyMode);
    b.Method("WatchSpinVideo", &SlotMachineControl::WatchSpinVideo);
    b.Method("CloseSlot", &SlotMachineControl::CloseSlot);
    b.Method("OpenSlotInformation", &SlotMachineControl::OpenSlotInformation);
    b.Method("CloseSlotInformation", &SlotMachineControl::CloseSlotInformation);
    // Invoke and InvokeRepeating use the names SpinClick, CheckLongPress and UpdateInfoText
    // further down, so a rename has to be made in both places.
    b.Method("SpinClick", &SlotMachineControl::SpinClick);
    b.Method("CheckLongPress", &SlotMachineControl::CheckLongPress);
    b.Method("UpdateInfoText", &SlotMachineControl::UpdateInfoText);
}

// --- Reading a landed result ---------------------------------------------------------------

std::vector<std::string> SlotMachineControl::ConvertResult(const std::vector<int32_t>& result) {
    constexpr int32_t reels = 3;
    constexpr int32_t symbols = 4;
    std::vector<std::string> texts;
    // Too few values give no combinations, which the reward sums turn into 0.
    if (result.size() < static_cast<std::size_t>(reels)) return texts;
    for (int32_t symbol = 0; symbol < symbols; ++symbol) {
        // Only the first three values are reels; CurValue also carries the money and the spins
        // behind them. Reels 2, 0, 2 give "1_0" and "2_2", in order of symbol and not of reel.
        const auto count = std::count(result.begin(), result.begin() + reels, symbol);
        if (count > 0) texts.push_back(fmt::format("{}_{}", count, symbol));
    }
    return texts;
}

int32_t SlotMachineControl::GetMoneyReward(const std::vector<std::string>& texts) {
    return Sum(texts, Config::SLOT_MONEY_PARAMS);
}
int32_t SlotMachineControl::GetPinReward(const std::vector<std::string>& texts) {
    return Sum(texts, Config::SLOT_PIN_PARAMS);
}
int32_t SlotMachineControl::GetChestReward(const std::vector<std::string>& texts) {
    return Sum(texts, Config::SLOT_CHEST_PARAMS);
}

// --- Lifecycle -----------------------------------------------------------------------------

void SlotMachineControl::Awake() {
    Signals::Get<ChangePinSignal>().AddListener(this, &SlotMachineControl::OnPinsChanged);
    Signals::Get<SlotMoneyUpdate>().AddListener(this, &SlotMachineControl::UpdateSlotMoney);
    Signals::Get<UnblockSlotMachine>().AddListener(this, &SlotMachineControl::Unblock);
    AdManager().OnRewardedSpin.AddListener(this, &SlotMachineControl::OnRewardedSpin);
    // The window's properties may be set after this point; OnPropertiesSet then picks up the chest
    // list.
    if (Case* window = GetComponent<Case>()) window->AddPropertyListener(this);

    // The place in the config is used as the SLOT_RESULT value, so the two must keep the same
    // order.
    for (std::size_t i = 0; i < Config::SLOT_ENGINE_CONFIG.size(); ++i)
        SlotRandom::AddCase(static_cast<SLOT_RESULT>(i), Config::SLOT_ENGINE_CONFIG[i]);
    for (const auto& row : rows)
        if (Row* reel = row.Get()) reel->Configure(moveStep, setCount, deltaDistance, rotateCount);

    // Runs at once and then every second, which keeps the countdown to the next spins moving.
    InvokeRepeating("UpdateInfoText", 0, 1);
    const int32_t pins = UserProfile::GetSpin();
    UpdatePinUI(pins);
    UpdateSpinProgress(pins);
    UpdateSlotMoney(0);

    Engine::Log::Info("Slot awake 1");
    Show(handObject, false);
    if (!UserProfile::IsFinishTutorialNew()) {
        Engine::Log::Info("Slot awake 2");
        if (Engine::SceneObject* hand = handObject.Get()) {
            hand->SetActive(true);
            // The hand swings left and back until SpinClick or OnDestroy stops it.
            const float x = hand->transform.localPosition.x;
            auto loop = Engine::Tween::Sequence();
            loop.Append(Engine::Tween::LocalMoveX(hand, x - 0.3f * COIN_RISE, 0.4f))
                .Append(Engine::Tween::LocalMoveX(hand, x, 0.4f))
                .SetLoops(-1);
        }
        // Stored as soon as the hand has been shown, not after a first spin, so the next opening
        // comes without it.
        UserProfile::SetFinishTutorialNew(true);
    }
}

void SlotMachineControl::Start() {
    // The coin burst of a money win starts a little above the money text.
    if (const Engine::Text* money = slotMoney.Get())
        startPos = money->transform().Position() + Engine::Vector3{0, COIN_RISE, 0};
    Show(chestReward, false);
    Show(infoObject, false);
    multiplyMode = 1;
    UpdateMultiplyTexts();
    // Sets the state it already has, for the sake of the lever's picture.
    SetState(slotState);
}

void SlotMachineControl::OnEnable() {
    // SpinRewardShow moves this object away to the spin counter, so its place is noted here as the
    // start of the flight.
    if (const Engine::SceneObject* reward = spinReward.Get()) StartSpinRewardPos = reward->transform.Position();
}

void SlotMachineControl::OnDisable() { Analytic().SetUPSpendSpin(UserProfile::GetSpendSpin()); }

void SlotMachineControl::OnDestroy() {
    Signals::Get<ChangePinSignal>().RemoveListener(this, &SlotMachineControl::OnPinsChanged);
    Signals::Get<SlotMoneyUpdate>().RemoveListener(this, &SlotMachineControl::UpdateSlotMoney);
    Signals::Get<UnblockSlotMachine>().RemoveListener(this, &SlotMachineControl::Unblock);
    AdManager().OnRewardedSpin.RemoveListener(this, &SlotMachineControl::OnRewardedSpin);
    // The swing repeats without end and must not outlive the window.
    if (Engine::SceneObject* hand = handObject.Get()) Engine::Tween::Kill(hand);
    MoneyPool::CleanPool();
}

void SlotMachineControl::OnPropertiesSet() { TakeChestList(); }

void SlotMachineControl::TakeChestList() {
    // The first list found is kept. Until then StartMachine and OpenChest try again, since the
    // properties may come late; properties of another type leave the list unset.
    if (ChestList) return;
    const Case* window = GetComponent<Case>();
    if (auto slot = window ? std::dynamic_pointer_cast<const SlotProperty>(window->Properties()) : nullptr)
        ChestList = slot->ChestList;
}

// --- Spin display --------------------------------------------------------------------------

void SlotMachineControl::OnPinsChanged(int32_t pins) {
    // Refreshes all three displays right away instead of leaving the info text to its next
    // one-second tick.
    UpdatePinUI(pins);
    UpdateSpinProgress(pins);
    UpdateInfoText();
}

void SlotMachineControl::UpdatePinUI(int32_t pins) {
    // Spins above the limit are capped here and shown as a surplus by UpdateInfoText. If the limit
    // were 50, then 53 spins would read "50/50" here and "+ 3 spins" there.
    Write(infoText, fmt::format("{}/{}", std::min(Config::SLOT_SPINS_LIMIT, pins), Config::SLOT_SPINS_LIMIT));
}

void SlotMachineControl::UpdateSpinProgress(int32_t pins) {
    Engine::SceneObject* bar = spinProgress.Get();
    if (!bar) return;
    // Clamped so that surplus spins do not push the bar beyond progressMaxScale.
    const float share = static_cast<float>(std::clamp(pins, 0, Config::SLOT_SPINS_LIMIT)) /
                        static_cast<float>(Config::SLOT_SPINS_LIMIT);
    const Engine::Vector3 scale = bar->transform.localScale;
    // A bar still moving towards an older count is stopped first, or two tweens would pull at the
    // same scale.
    Engine::Tween::Kill(bar);
    Engine::Tween::Scale(bar, Engine::Vector3{progressMaxScale * share, scale.y, scale.z}, Config::SPIN_PROGRESS_TIME);
}

void SlotMachineControl::UpdateInfoText() {
    const int32_t pins = UserProfile::GetSpin();
    const bool full = pins >= Config::SLOT_SPINS_LIMIT;
    // The full text and the countdown take turns: one is switched on exactly when the other is
    // off.
    if (Engine::Text* full_ = fullText.Get()) full_->gameObject()->SetActive(full);
    if (Engine::Text* remain = remainTime.Get()) remain->gameObject()->SetActive(!full);
    if (!full) {
        Write(remainTime, fmt::format("{} spins in {}", Config::SLOT_PINS_GENERATE,
                                      Util::GetRemainTimeString(Util::LoadTime())));
        return;
    }
    const int32_t surplus = pins - Config::SLOT_SPINS_LIMIT;
    Write(fullText, surplus == 0   ? std::string("Full")
                    : surplus == 1 ? std::string("+ 1 spin")
                                   : fmt::format("+ {} spins", surplus));
}

// --- Bet -----------------------------------------------------------------------------------

int32_t SlotMachineControl::MaxMultiplyMode() { return std::min(3, std::max(UserProfile::GetSpin(), 1)); }

void SlotMachineControl::ChangeMultiplyMode() {
    // The win is multiplied when the reels land, so a change during the spin would pay a bet that
    // was never spent.
    if (isRotating) return;
    Click();
    // Goes 1, 2, 3 and back to 1 with three spins or more; with two spins left it goes 1, 2, 1.
    multiplyMode = multiplyMode < MaxMultiplyMode() ? multiplyMode + 1 : 1;
    UpdateMultiplyTexts();
}

void SlotMachineControl::UpdateMultiplyTexts() {
    Write(multiplyTextInfo, fmt::format("WIN X{}", multiplyMode));
    Write(multiplyTextMode, fmt::format("BET X{}", multiplyMode));
}

// --- Lever ---------------------------------------------------------------------------------

void SlotMachineControl::SetState(SLOT_STATE state) {
    slotState = state;
    // State changes go through here so that the lever's picture follows them.
    RefreshLever();
}

// A tap lets the lever go at once; it stays pulled while its spin runs.
void SlotMachineControl::RefreshLever() {
    Engine::Image* lever = leverImage.Get();
    if (!lever) return;
    // Auto play comes first, so its picture stays between and during spins. After a quick tap the
    // state is already NONE, and isRotating alone keeps the lever pulled.
    const std::string& sprite = slotState == SLOT_STATE::AUTO_ROTATE                 ? autoButtonSprite
                                : slotState == SLOT_STATE::SINGLE_ROTATE || isRotating ? singleButtonSprite
                                                                                       : nonButtonSprite;
    // An unset picture leaves the current one in place.
    if (!sprite.empty()) lever->sprite = sprite;
}

void SlotMachineControl::PressLever() {
    if (slotState == SLOT_STATE::AUTO_ROTATE) {
        // The release that follows turns this into NONE, so Unblock finds no auto play to
        // continue.
        SetState(SLOT_STATE::SINGLE_ROTATE);  // auto play ends after the running spin
        return;
    }
    if (slotState == SLOT_STATE::SINGLE_ROTATE) return;
    // Started before SpinClick, because SpinClick cancels this timer when no spin can start.
    Invoke("CheckLongPress", PRESS_DELTA);
    // Also set before SpinClick: the reels read this state when they start and travel farther for
    // SINGLE_ROTATE than for auto play.
    SetState(SLOT_STATE::SINGLE_ROTATE);
    SpinClick();
}

void SlotMachineControl::ReleaseLever() {
    // Auto play is left alone, so letting go after a long hold does not end it.
    if (slotState == SLOT_STATE::SINGLE_ROTATE) SetState(SLOT_STATE::NONE);
}

void SlotMachineControl::CheckLongPress() {
    // A release before the timer has already set NONE, and then nothing happens here.
    if (slotState == SLOT_STATE::SINGLE_ROTATE) SetState(SLOT_STATE::AUTO_ROTATE);
}

// --- A spin --------------------------------------------------------------------------------

void SlotMachineControl::SpinClick() {
    if (multiplyMode > 1) Analytic().SetUPUseBet(true);
    if (Engine::SceneObject* hand = handObject.Get()) {
        Engine::Tween::Kill(hand);
        hand->SetActive(false);
    }
    const int32_t pins = UserProfile::GetSpin();
    if (pins > 0 && !isRotating && !Shown(guide)) {
        // With 2 spins left and a bet of 3 the bet falls back to 1. Nothing is spent and this call
        // starts no spin.
        if (pins < multiplyMode) {
            multiplyMode = 1;
            UpdateMultiplyTexts();
            return;
        }
        // The whole bet is paid before the reels turn: a bet of 3 takes three spins for one turn.
        UserProfile::SubtractSpin(multiplyMode);
        UserProfile::AddSpendSpin(multiplyMode);
        // Only clears the last win from the display; a count of 0 starts no money show.
        UpdateSlotMoney(0);
        StartMachine();
        return;
    }
    // No spin can start, so the lever goes back, auto play ends and a waiting hold must not switch
    // it on again. This also catches a press while the reels still turn.
    SetState(SLOT_STATE::NONE);
    CancelInvoke("CheckLongPress");
    if (pins <= 0 && !isRotating) {
        if (HintTextCom* hint = hintObject.Get()) hint->ShowText(Config::OUT_SLOT_SPIN);
    }
}

void SlotMachineControl::StartMachine() {
    if (isRotating) return;
    Show(chestReward, false);
    if (Engine::SceneObject* line = winLine.Get()) Engine::Tween::Kill(line, true);
    TakeChestList();
    finishCount = 0;
    // Set before the signal goes out. From here the bet and both ways of closing are locked until
    // Unblock.
    isRotating = true;
    // Also clears the money and spin entries; otherwise a chest that returns spins would finish
    // with the amounts of an earlier win.
    std::fill(CurValue.begin(), CurValue.end(), 0);
    const std::vector<int32_t> result =
        Config::IS_ALWAYS_ITEM_REWARD
            ? std::vector<int32_t>(Config::SLOT_DEFINED_RESULT.begin(), Config::SLOT_DEFINED_RESULT.end())
            : SlotRandom::GetRandomResult();
    // The outcome is drawn before any reel moves; the reels only turn to it. A reel without an
    // entry picks its own symbol, which is why the win is judged by what they report.
    Signals::Get<StartRotating>().Dispatch(result);
    Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::SLOT_SPINNING);
    Show(guide, false);
    RefreshLever();
}

void SlotMachineControl::AddFinishCount(int32_t index, int32_t value) {
    ++finishCount;
    // Stored by reel index, so the order in which the reels stop makes no difference.
    if (index >= 0 && index < rowCount) CurValue[static_cast<std::size_t>(index)] = value;
    if (finishCount < rowCount) return;
    finishCount = 0;
    const std::vector<std::string> texts = ConvertResult(CurValue);
    // A chest comes before everything else: money or spins from the same symbols are not added to
    // it.
    if (GetChestReward(texts) > 0) {
        OpenChest();
        return;
    }
    const int32_t money = GetMoneyReward(texts) * multiplyMode;
    const int32_t spins = GetPinReward(texts) * multiplyMode;
    // Entries 3 and 4 carry the winnings out with FinishRotating.
    CurValue[3] = money;
    CurValue[4] = spins;
    if (money > 0 || spins > 0) ShowWin();
    // One show per spin, because each show ends it. When both are won the spin show plays, and the
    // money is still reported in CurValue[3].
    if (spins > 0) StartRoutine(SpinRewardShow());
    else if (money > 0) UpdateSlotMoney(money);
    else DispatchFinishEvent();  // nothing won: a money show of 0 would never end the spin
}

void SlotMachineControl::UpdateSlotMoney(int32_t count) {
    Engine::Text* text = slotMoney.Get();
    if (text) text->text = std::to_string(count);
    // A count of 0 only resets the text. A positive one plays the whole money show and ends the
    // spin, also when it comes in through SlotMoneyUpdate.
    if (count <= 0) return;
    // The win waits half a second and then counts down to 0 while the coins fly.
    MoneyPool::SimulateText(text, count, 0, Config::MONEY_SIMULATION_TIME, 0.5f);
    // Grows with the square root, so big wins do not flood the screen: below 2000 gives 7 coins,
    // 2000 gives 8 and 50000 gives 5 + 7 = 12.
    const auto coins = static_cast<int32_t>(std::floor(std::sqrt(std::floor(count / 2000.0)))) + 7;
    Signals::Get<MoneyFlyingEvent>().Dispatch(
        std::make_shared<const MoneyFlyingInfo>(startPos, coins, MOVING_STYLE::DOUBLE));
    // Neither the rolling text nor the coins are waited for, so a fixed delay ends the spin.
    StartRoutine(FinishAfter(FINISH_DELAY));
}

void SlotMachineControl::ShowWin() {
    Engine::SceneObject* line = winLine.Get();
    if (!line) return;
    line->SetActive(true);
    Engine::Tween::Kill(line, true);
    auto flash = Engine::Tween::Sequence();
    // The line stretches to 2.2 times its height and back three times, 0.9 seconds in all.
    flash.Append(Engine::Tween::Scale(line, Engine::Vector3{1, 2.2f, 1}, 0.15f))
        .Append(Engine::Tween::Scale(line, Engine::Vector3{1, 1, 1}, 0.15f))
        .SetLoops(3);
}

Engine::Routine SlotMachineControl::FinishAfter(float seconds) {
    co_await Engine::Wait(seconds);
    DispatchFinishEvent();
}

Engine::Routine SlotMachineControl::SpinRewardShow() {
    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SLOT_SPIN_REWARD);
    co_await Engine::Wait(0.3f);
    Engine::SceneObject* reward = spinReward.Get();
    if (reward) {
        // What is left of the show after its two waits is split evenly between growing and flying.
        // SPIN_SIMULATION_TIME must stay above 0.8, since the phase is divided by below.
        const float phase = (Config::SPIN_SIMULATION_TIME - 0.3f - 0.5f) * 0.5f;
        const Engine::Vector3 home = StartSpinRewardPos;
        // Without a spin counter the picture shrinks where it is.
        const Engine::Vector3 bank = infoText ? infoText->transform().Position() : home;
        reward->transform.SetPosition(home);
        reward->transform.localScale = {1, 1, 1};
        reward->SetActive(true);
        co_await Engine::MoveFor(phase, [reward, phase, t = 0.0f](float dt) mutable {
            // Capped at the phase, so a long last frame still ends at exactly three times the
            // size.
            t = std::min(phase, t + dt);
            const float s = 1 + 2 * t / phase;
            reward->transform.localScale = {s, s, 1};
        });
        co_await Engine::Wait(0.5f);
        co_await Engine::MoveFor(phase, [reward, phase, home, bank, t = 0.0f](float dt) mutable {
            t = std::min(phase, t + dt);
            const float k = t / phase;
            // Shrinks from 3 back to 1 on the way: halfway there the scale is 2.
            const float s = 3 - 2 * k;
            reward->transform.localScale = {s, s, 1};
            reward->transform.SetPosition(home + (bank - home) * k);
        });
        reward->SetActive(false);
    }
    // Reached without a reward picture too, or the machine would stay locked.
    DispatchFinishEvent();
}

// --- Chests --------------------------------------------------------------------------------

void SlotMachineControl::OpenChest() {
    TakeChestList();
    returnSpin = 0;
    std::string sprite = moneyChestSprite;
    if (!ChestList || ChestList->empty()) {
        // Nothing to unlock (opened without a board): the chest pays as one opened at home,
        // so the spin still ends.
        CurValue[3] = multiplyMode * Config::CHEST_MONEY_REWARD;
    } else {
        // Drawn from the whole list, so chests whose item is already owned can come up as well.
        const ChestData& chest = (*ChestList)[Engine::Random::Range(0, static_cast<int>(ChestList->size()))];
        if (UserProfile::IsMoneyItem(chest.ItemKey)) {
            CurValue[3] = multiplyMode * Config::CHEST_MONEY_REWARD;
        } else if (Engine::Prefs::Store().GetInt(chest.ItemKey) == 1) {
            // A stored 1 means the item is already unlocked, so the whole bet is given back.
            returnSpin = multiplyMode;
        } else {
            // The unlock uses up one spin of the bet and the rest comes back: a bet of 3 returns
            // 2, a bet of 1 returns none.
            UserProfile::Purchase(chest.ItemKey);
            returnSpin = multiplyMode - 1;
        }
        // An item shows its own picture even when it was owned before; a money chest keeps the
        // money picture.
        if (!UserProfile::IsMoneyItem(chest.ItemKey) && !chest.ItemSprite.empty()) sprite = chest.ItemSprite;
    }
    // The prize is settled by now, with the unlock already made; the show only reveals it and
    // hands back the spins.
    StartRoutine(ChestShow(std::move(sprite)));
}

Engine::Routine SlotMachineControl::ChestShow(std::string sprite) {
    // The waits add up to 4.2 seconds, and the spin ends after them.
    co_await Engine::Wait(0.5f);
    Engine::SceneObject* chest = chestReward.Get();
    // The first child of the chest object is taken as the prize; without children the chest opens
    // with no prize shown.
    Engine::SceneObject* item = chest && !chest->Children().empty() ? chest->Children().front().get() : nullptr;
    if (chest) {
        chest->SetActive(true);
        if (item) {
            // Hidden until the shaking is over, or the prize would be seen before the chest opens.
            item->SetActive(false);
            if (auto* picture = item->GetComponent<Engine::Image>(); picture && !sprite.empty())
                picture->sprite = sprite;
        }
    }
    Engine::SceneObject* box = chestPicture.Get();
    if (box) {
        box->transform.localScale = {0.6f, 0.6f, 1};
        Engine::Tween::Scale(box, 1.0f, 0.35f).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::NextFrame();
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::SLOT_OPEN_CHEST);
    if (box) Engine::Tween::ShakeRotation(box, 1.2f, 12.0f);
    // Longer than the shake of 1.2 seconds, so the box has come to rest when the prize pops out.
    co_await Engine::Wait(1.7f);
    if (item) {
        item->SetActive(true);
        item->transform.localScale = {0.2f, 0.2f, 1};
        Engine::Tween::Scale(item, 1.0f, 0.4f).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::Wait(1.5f);
    if (chest) chest->SetActive(false);
    co_await Engine::Wait(0.5f);
    if (returnSpin > 0) {
        Write(returnSpinText, fmt::format("+{} spins", returnSpin));
        if (Engine::Text* text = returnSpinText.Get()) text->gameObject()->SetActive(true);
        UserProfile::AddSpin(returnSpin, true);
        // The note goes away on its own routine, so it does not hold up the end of the spin.
        StartRoutine(HideReturnSpin(1.0f));
    }
    DispatchFinishEvent();
}

Engine::Routine SlotMachineControl::HideReturnSpin(float seconds) {
    co_await Engine::Wait(seconds);
    if (Engine::Text* text = returnSpinText.Get()) text->gameObject()->SetActive(false);
    returnSpin = 0;
}

// --- End of a spin -------------------------------------------------------------------------

void SlotMachineControl::DispatchFinishEvent() {
    // The spins just paid may no longer cover the old bet: after a bet of 3 with one spin left it
    // drops to 1, so auto play can go on.
    multiplyMode = std::min(multiplyMode, MaxMultiplyMode());
    UpdateMultiplyTexts();
    // The machine stays locked after this; the answer that frees it is UnblockSlotMachine.
    Signals::Get<FinishRotating>().Dispatch(CurValue);
}

void SlotMachineControl::Unblock() {
    // Cleared before the lever is redrawn, as its picture depends on this flag.
    isRotating = false;
    RefreshLever();
    // This is the loop of auto play: each finished spin books the next one, until the state
    // changes or SpinClick finds no spins.
    if (slotState == SLOT_STATE::AUTO_ROTATE) Invoke("SpinClick", AUTO_SPIN_DELAY);
}

// --- Spins for a video and the way out -----------------------------------------------------

void SlotMachineControl::WatchSpinVideo() {
    Click();
    // Nothing is given here; the spins follow when the ad manager raises OnRewardedSpin.
    if (AdManager().ShowRewardedAdForSpin()) Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::SPIN);
}

void SlotMachineControl::OnRewardedSpin(const Ads::AdPlacement&) { StartRoutine(GiveVideoSpins()); }

Engine::Routine SlotMachineControl::GiveVideoSpins() {
    co_await Engine::Wait(1.0f);
    UserProfile::AddSpin(Config::WATCH_SPIN_REWARD, false);
}

void SlotMachineControl::CloseSlot() {
    // The same lock as on the background tap in SlotBack, so neither way out interrupts a spin.
    if (isRotating) return;
    Click();
    Signals::Get<CloseSlotCase>().Dispatch();
}

void SlotMachineControl::OpenSlotInformation() {
    Click();
    // There is no check of isRotating, so a running spin or auto play goes on while the panel is
    // open.
    Show(infoObject, true);
}

void SlotMachineControl::CloseSlotInformation() {
    Click();
    Show(infoObject, false);
}

}  // namespace Vorlund::Brackwater
