#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"

namespace Vorlund::Engine {

// Takes the queued pointer events at the start of each frame and routes them: a press
// goes to the topmost interface element under it, else to the topmost world collider;
// the drags and the release go to whatever took the press. Only the first pointer down
// is followed until it is released.
class InputSystem final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Input;

    explicit InputSystem(World& world) : world_(world) {}

    void PushDown(Vector2 screen, int pointerId);
    void PushMove(Vector2 screen, int pointerId);
    void PushUp(Vector2 screen, int pointerId);

    void Step(float dt) override;

    bool WentDownThisFrame() const { return wentDown_; }
    bool IsHeld() const { return held_; }
    Vector2 Position() const { return position_; }
    bool IsOverInterface() const;
    // The press being held, as one that nothing else wants: counted once per press, where
    // it went down, and whether a receiver took it or a script read the pointer during it.
    std::uint64_t PressSerial() const { return pressSerial_; }
    Vector2 PressPosition() const { return pressPosition_; }
    bool PressClaimed() const { return pressTaken_ || pressRead_; }
    // A script read the pointer (Input's getters): the current press is its input.
    void NoteRead() {
        if (held_ || wentDown_) pressRead_ = true;
    }

private:
    enum class Kind { DOWN, MOVE, UP };
    struct Queued {
        Kind kind;
        Vector2 screen;
        int pointerId;
    };

    void Press(Vector2 screen, int pointerId);
    void Drag(Vector2 screen);
    void Release(Vector2 screen, bool mayClick);
    // What a press at this point goes to; null when nothing takes it.
    SceneObject* Target(Vector2 screen, bool& onInterface) const;
    PointerEvent Event(Vector2 screen, Vector2 delta) const;

    World& world_;
    std::vector<Queued> queue_;
    Vector2 position_;
    int pointerId_ = 0;
    bool held_ = false;
    bool wentDown_ = false;
    Ref<SceneObject> pressed_;
    bool pressedInterface_ = false;
    std::uint64_t pressSerial_ = 0;
    Vector2 pressPosition_;
    bool pressTaken_ = false;
    bool pressRead_ = false;
};

}  // namespace Vorlund::Engine
