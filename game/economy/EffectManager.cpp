/*
 * Turns a MoneyFlyingEvent into coins that travel to a destination point and are then destroyed.
 * The event starts the Burst routine, which launches coins one at a time, so bursts of several
 * events can overlap. A launch hands the movement to a tween and starts a separate DestroyAfter
 * timer; nothing waits for the tween, so the tween's length and the timer, both derived from
 * info.Time, must be changed together.
 */
#include "game/economy/EffectManager.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(EffectManager);

namespace {
constexpr float BURST_OUT_TIME = 0.3f;
constexpr float BURST_PAUSE = 0.2f;
constexpr float STRAIGHT_LAUNCH_GAP = 0.1f;
}  // namespace

// Steps the cursor before reading, so the first call gives entry 1 and the eighth entry 0; then
// the cursor wraps from 8 to 1. It is static, so overlapping bursts share the one sequence.
Vector3 EffectManager::NextOffset() {
    if (i >= static_cast<int32_t>(randomVectors.size())) i = 0;
    ++i;
    return randomVectors[static_cast<std::size_t>(i) % randomVectors.size()];
}

void EffectManager::Bind(Binder& b) {
    b.Field("coinTemplate", coinTemplate);
    b.Field("container", container);
    b.Field("destinationMoney", destinationMoney);
    b.Field("target", target);
    b.Field("unitLength", unitLength);
}

void EffectManager::Awake() {
    if (destinationMoney) {
        const Vector3 money = destinationMoney->transform.Position();
        finishPosition = {money.x, money.y, 0};
    }
    Signals::Get<MoneyFlyingEvent>().AddListener(this, &EffectManager::OnMoneyFlying);
}

void EffectManager::OnDestroy() { Signals::Get<MoneyFlyingEvent>().RemoveListener(this, &EffectManager::OnMoneyFlying); }

void EffectManager::OnMoneyFlying(const std::shared_ptr<const MoneyFlyingInfo>& info) {
    if (!info || info->SpawnCount <= 0) return;
    StartRoutine(Burst(info));
}

// Holds the info by shared_ptr value because the routine goes on after the event call has
// returned.
Routine EffectManager::Burst(std::shared_ptr<const MoneyFlyingInfo> info) {
    for (int32_t launched = 1; launched <= info->SpawnCount; ++launched) {
        if (info->MovingStyle == MOVING_STYLE::DOUBLE)
            LaunchDouble(*info);
        else
            LaunchStraight(*info);
        // No wait follows the last coin, so the sound plays right after its launch, not at its
        // landing.
        if (launched == info->SpawnCount) break;
        if (info->MovingStyle == MOVING_STYLE::DOUBLE)
            co_await NextFrame();
        else
            co_await Wait(STRAIGHT_LAUNCH_GAP);
    }
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::SLOT_REWARD);
}

void EffectManager::LaunchDouble(const MoneyFlyingInfo& info) {
    SceneObject* coin = CreateCoin(info.StartPosition);
    if (!coin) return;
    const Vector3 destination = Destination();
    const Vector3 burst = info.StartPosition + NextOffset() * unitLength;
    // With info.Time 1.0 the coin moves out for 0.3 s, rests 0.2 s and flies 0.7 s, landing at 1.2
    // s; it is destroyed at 1.5 s.
    Tween::Sequence()
        .Append(Tween::Move(coin, burst, BURST_OUT_TIME))
        .AppendInterval(BURST_PAUSE)
        .Append(Tween::Move(coin, destination, std::max(info.Time - BURST_OUT_TIME, 0.0f)));
    StartRoutine(DestroyAfter(coin, info.Time + DELAY_BEFORE_DESTROY));
}

void EffectManager::LaunchStraight(const MoneyFlyingInfo& info) {
    SceneObject* coin = CreateCoin(info.StartPosition);
    if (!coin) return;
    Tween::Move(coin, Destination(), info.Time);
    StartRoutine(DestroyAfter(coin, info.Time + DELAY_BEFORE_DESTROY));
}

SceneObject* EffectManager::CreateCoin(Vector3 start) {
    const Template* coinCopy = TemplateLibrary::Load(coinTemplate);  // logs what is wrong
    if (!coinCopy || !GetWorld()) return nullptr;
    SceneObject* coin = coinCopy->Instantiate(*GetWorld(), container.Get());
    if (coin) coin->transform.SetPosition(start);
    return coin;
}

Vector3 EffectManager::Destination() {
    // Read at each launch, so a moved target is followed; without one, the last position read or
    // the one from Awake serves.
    if (target) finishPosition = target->transform.Position();
    return finishPosition;
}

Routine EffectManager::DestroyAfter(Ref<SceneObject> coin, float seconds) {
    // The coin may be gone by the end of the wait, hence the Ref and the check after it.
    co_await Wait(seconds);
    if (coin) Engine::Destroy(coin.Get());
}

}  // namespace Vorlund::Brackwater
