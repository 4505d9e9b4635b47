#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Graphic;
class SceneObject;
class World;

// Finds the interface element under a screen point. Canvases with a higher sorting order
// are on top; within a canvas a later sibling, and a child over its parent.
class InterfaceHitTest {
public:
    // The topmost raycast target under the point, or null.
    static Graphic* Topmost(const World& world, Vector2 screen);
    // The object a press on `hit` goes to: the nearest one with a Button from the hit
    // element up to its canvas, so a button's label presses the button; else the element's own.
    static SceneObject& Receiver(const Graphic& hit);
};

}  // namespace Vorlund::Engine
