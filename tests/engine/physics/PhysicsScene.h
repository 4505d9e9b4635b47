#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Testing {

// Every contact callback heard in a test, as "Receiver: collision Other" or "Receiver: enter Other".
// Kept outside the components so that it can be read after their objects are destroyed.
inline std::vector<std::string> heard;

// Writes the callbacks of its object to `heard`; `react` runs after each one.
class ContactLog : public Engine::Component {
public:
    std::function<void(ContactLog& self, Engine::Collider2D& other)> react;
    std::vector<Engine::Collision2D> collisions;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        collisions.push_back(collision);
        Note("collision", *collision.collider);
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, Engine::Collider2D& other) {
        heard.push_back(Owner().name + ": " + what + " " + other.Owner().name);
        if (react) react(*this, other);
    }
};

inline std::vector<std::string> HeardBy(const std::string& name) {
    std::vector<std::string> mine;
    for (const std::string& line : heard)
        if (line.rfind(name + ": ", 0) == 0) mine.push_back(line.substr(name.size() + 2));
    return mine;
}

// An object at `position` with a box collider of `size` and a contact log.
inline Engine::SceneObject* MakeBox(Engine::World& world, const std::string& name, Engine::Vector2 position,
                                    Engine::Vector2 size = {1, 1}, bool trigger = false,
                                    Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = world.CreateObject(name, parent);
    object->transform.SetPosition(position);
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    object->AddComponent<ContactLog>();
    return object;
}

// A headless world and a clean record of what was heard.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    HeadlessWorld headless;
    Engine::World& world = headless.world();
};

}  // namespace Vorlund::Testing
