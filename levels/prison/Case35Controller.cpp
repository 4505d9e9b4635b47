/*
 * Runs a platform-game scene: an intro and a short hop, then a turtle that fires nine volleys.
 * Play leads into Fire, Fire awaits Shot for each volley, and a separate Fly routine moves each
 * bullet. StickDieExecute starts Die, which sets stickDie; the firing and flying code reads that
 * flag to stop. Death leads to a fail four seconds later.
 */
#include "levels/prison/Case35Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/visual/Animator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/prison/Bullet.h"
#include "levels/prison/MarioFloor.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case35Controller);

namespace {

constexpr float RISE_SPEED = 1.0f;  // unscaled
constexpr float RISE_TIME = 1.8f;
constexpr float HOP_SCROLL = 3.0f;
constexpr float HOP_TIME = 3.5f;
constexpr float FIRST_SHOT = 2.0f;
constexpr float SHOT_PAUSE_MIN = 2.0f, SHOT_PAUSE_MAX = 3.5f;
constexpr int32_t SINGLE_SHOTS = 5;
constexpr float DEATH_TO_FAIL = 4.0f;

void Sound(SOUND_TYPE sound) { Stick::Signals::Get<PlaySound>().Dispatch(sound); }

}  // namespace

void Case35Controller::Bind(Engine::Binder& b) {
    b.Field("step1", step1);
    b.Field("step2", step2);
    b.Field("stickMan", stickMan);
    b.Field("background", background);
    b.Field("floor", floor);
    b.Field("sourcePosition", sourcePosition);
    b.Field("pool", pool);
    b.Field("turtle", turtle);
    b.Field("bulletPrefab", bulletPrefab);
    b.Field("tapObj", tapObj);
    b.Method("ShowSound", &Case35Controller::ShowSound);
}

void Case35Controller::Awake() { VERTICAL_STEP = 0.08f * Config::LOCAL_SCALE; }

Engine::SkeletonAnimation* Case35Controller::Figure() const {
    return Level::FigureOf(stickMan.Get());
}

Engine::Rigidbody2D* Case35Controller::Body() const { return stickMan->GetComponent<Engine::Rigidbody2D>(); }

void Case35Controller::Start() {
    tapObj->SetActive(false);
    step1->SetActive(true);
    step2->SetActive(false);
    turtleAnimator = turtle->GetComponent<Engine::Animator>();
    StartRoutine(Play());
}

Engine::Routine Case35Controller::Play() {
    co_await Engine::Wait(INTRO_TIME);
    step1->SetActive(false);
    step2->SetActive(true);

    // Rise into the level through the floor, then land on it.
    SetStickStandAnim();
    Engine::Rigidbody2D* body = Body();
    auto* box = stickMan->GetComponent<Engine::BoxCollider2D>();
    // With a kinematic body and no box, neither gravity nor the floor can stop the rise of 1.0 *
    // 1.8 = 1.8 units; both are restored afterwards so that he can land.
    body->SetBodyType(Engine::BODY_TYPE::KINEMATIC);
    box->SetEnabled(false);
    co_await Engine::MoveFor(RISE_TIME, [this](float dt) { stickMan->transform.Translate(0, RISE_SPEED * dt); });
    body->SetBodyType(Engine::BODY_TYPE::DYNAMIC);
    box->SetEnabled(true);
    co_await Engine::Wait(1.0f);

    SetStickMoveAnim();
    // The impulse relies on the body being dynamic again; a kinematic one would not respond to it.
    body->AddImpulse({1, 2});
    Sound(SOUND_TYPE::MARIO_JUMP);
    // Much of the hop is the background going left, 3 * 3.5 = 10.5 units times LOCAL_SCALE.
    co_await Engine::MoveFor(HOP_TIME, [this](float dt) {
        background->transform.Translate(-HOP_SCROLL * Config::LOCAL_SCALE * dt, 0);
    });

    SetStickStandAnim();
    StartRoutine(Fire());
}

// Nine shots: five single bullets, then fans of two, two, six and fourteen.
Engine::Routine Case35Controller::Fire() {
    co_await Engine::Wait(FIRST_SHOT);
    for (int32_t level : {0, 0, 0, 0, 0, 1, 1, 3, 7}) {
        // Checked before each volley, as he may have died during the last pause.
        if (stickDie) co_return;
        co_await Shot(level);
    }
}

Engine::Routine Case35Controller::Shot(int32_t level) {
    if (turtleAnimator) turtleAnimator->Play(SHOT_STATE);
    ShowSound();
    ShotMultiBullet(level);
    // The random pause is part of the shot, so the next volley comes 2 to 3.5 s after this one.
    co_await Engine::Wait(Engine::Random::Range(SHOT_PAUSE_MIN, SHOT_PAUSE_MAX));
}

void Case35Controller::ShotMultiBullet(int32_t level) {
    if (level == 0) {
        ShotBullet(0, 0);
        return;
    }
    // Each k adds one bullet up and one down, with a longer climb as k grows: level 3 gives delays
    // of 5, 10 and 15 frames, six bullets in all.
    for (int32_t k = 1; k <= level; ++k) {
        ShotBullet(5 * k, 1);
        ShotBullet(5 * k, 2);
    }
}

void Case35Controller::ShotBullet(int32_t delay, int32_t direction) {
    if (stickDie) return;
    const Engine::Template* prefab = Engine::TemplateLibrary::Load(bulletPrefab);
    // Without a template or a world the bullet is dropped quietly and the volley goes on.
    if (!prefab || !GetWorld()) return;
    Engine::SceneObject* bullet = prefab->Instantiate(*GetWorld(), pool.Get());
    bullet->transform.SetPosition(sourcePosition->transform.Position());
    if (auto* script = bullet->GetComponent<Bullet>()) script->case35 = this;
    // One routine per bullet, not awaited, so a whole volley is in the air together.
    StartRoutine(Fly(bullet, delay, direction));
}

// Bullets hang where they are once the hero is dead.
Engine::Routine Case35Controller::Fly(Engine::SceneObject* bullet, int32_t delay, int32_t direction) {
    const float step = direction == 1 ? VERTICAL_STEP : direction == 2 ? -VERTICAL_STEP : 0.0f;
    for (int32_t frame = 0; frame < delay; ++frame) {
        // Direction 1 goes up, 2 goes down and 0 stays level. The speed is 0.08 * 100 = 8 units
        // per second, times LOCAL_SCALE; at 60 frames per second a delay of 15 lasts 0.25 s and
        // shifts the bullet by 2 such units.
        if (!stickDie) bullet->transform.Translate(0, step * 100 * Engine::Time::DeltaTime());
        co_await Engine::NextFrame();
    }
    co_await Engine::MoveFor(BULLET_FLIGHT, [this, bullet](float dt) {
        if (!stickDie) bullet->transform.Translate(-BULLET_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    // A bullet that flew its full time is removed here; after his death it is left hanging in the
    // scene.
    if (!stickDie) Engine::Destroy(bullet);
}

void Case35Controller::ShowSound() { Sound(SOUND_TYPE::BROWSER_FIRE); }

void Case35Controller::SetStickStandAnim() { Level::Play(Figure(), STAND_STATE, true); }
void Case35Controller::SetStickMoveAnim() { Level::Play(Figure(), MOVE_STATE, true); }

void Case35Controller::SetStickJumpAnim() {
    Level::Play(Figure(), JUMP_STATE, true);
    Sound(SOUND_TYPE::MARIO_JUMP);
}

void Case35Controller::StickDieExecute() {
    // Once stickDie is set, further hits do nothing, so a later bullet can't start the death
    // again.
    if (!stickDie) StartRoutine(Die());
}

// He falls through the floor, as the genre's heroes do.
Engine::Routine Case35Controller::Die() {
    Sound(SOUND_TYPE::MARIO_DIE);
    stickDie = true;
    Level::Play(Figure(), DEATH_STATE, true);
    Body()->AddImpulse({0, 2});
    // With the floor's collider gone, the small upward push turns into a fall past it.
    floor->RemoveCollider();
    co_await Engine::Wait(DEATH_TO_FAIL);
    Level::Fail(*this, FAIL_CODE, "CASE35_CAPTION");
}

void Case35Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const char* name : {STAND_STATE, MOVE_STATE, JUMP_STATE, DEATH_STATE}) out.push_back({Figure(), name});
}

}  // namespace Vorlund::Brackwater
