/*
 * Tells the controller that the hero is dead when the bullet hits an object recognised by its
 * name.
 */
#include "levels/prison/Bullet.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision2D.h"
#include "levels/prison/Case35Controller.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Bullet);

void Bullet::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    const Engine::SceneObject* other = collision.gameObject();
    // case35 stays null until the controller sets it; until then hits do nothing.
    if (!other || !case35) return;
    std::string name = other->name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matches any name containing the word, whatever its case: "StickMan" counts, "Wall" does not.
    if (name.find("stick") != std::string::npos) case35->StickDieExecute();
}

}  // namespace Vorlund::Brackwater
