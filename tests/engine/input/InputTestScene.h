/*
 * Builds the scene the input tests share: a headless world with a main camera and a canvas, to
 * which tests add images, and a probe that notes the pointer callbacks it gets. Tests place things
 * in canvas points and convert them to screen points before pushing input.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Image.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Engine::InputTesting {

// Records the pointer callbacks its object receives.
class PointerProbe : public Component {
public:
    std::vector<std::string> calls;
    // A copy of the latest event only; each callback overwrites it, while calls keeps the full
    // order.
    PointerEvent last;
    void OnPointerDown(const PointerEvent& e) override { Record("down", e); }
    void OnDrag(const PointerEvent& e) override { Record("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Record("up", e); }

private:
    void Record(const char* what, const PointerEvent& e) {
        calls.emplace_back(what);
        last = e;
    }
};

// A headless world with a main camera at (0, 0, -10) and a canvas on the 720 x 1280
// screen, so canvas point (x, y) is screen point (x + 360, y + 640).
class InputScene {
public:
    InputScene() {
        SceneObject* cameraObject = world.CreateObject("Camera");
        // The tag is what marks this camera as the main one.
        cameraObject->tag = Camera::MAIN_TAG;
        cameraObject->transform.localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<Camera>();
        canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    }

    // Without a parent the image goes directly on the canvas. Images added later to the same
    // parent lie on top, so the order of calls matters.
    Image* AddImage(const std::string& name, Vector2 position, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject* object = world.CreateObject(name, parent ? parent : &canvas->Owner());
        object->transform.localPosition = {position.x, position.y, 0};
        auto* image = object->AddComponent<Image>();
        image->size = size;
        return image;
    }

    // Fits the 720 x 1280 screen alone: (0, 400) becomes (360, 1040).
    static Vector2 OnScreen(Vector2 canvasPoint) { return {canvasPoint.x + 360, canvasPoint.y + 640}; }
    void Frame() { headless.Frame(); }

    // Must stay above world, which is initialized from it.
    Testing::HeadlessWorld headless;
    World& world = headless.world();
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

// Compares each axis within 0.0001, since positions that went through the camera carry rounding
// error.
inline void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

}  // namespace Vorlund::Engine::InputTesting
