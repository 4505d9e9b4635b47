/*
 * Turns scene groups on and off through an index operator that gives null for an unset group or an
 * index outside 0 to 4, so Show and Hide skip both alike.
 */
#include "levels/common/Steps.h"

#include <string>

#include "engine/content/Binder.h"

namespace Vorlund::Brackwater {

void Steps::Bind(Engine::Binder& b) {
    static const std::array<std::string, COUNT> names{"step0", "step1", "step2", "step3", "step4"};
    for (int i = 0; i < COUNT; ++i) b.Field(names[i], step[i]);
}

Engine::SceneObject* Steps::operator[](int n) const { return n >= 0 && n < COUNT ? step[n].Get() : nullptr; }

void Steps::Show(int n, std::initializer_list<int> hide) {
    // A step listed in its own hide list is not switched off.
    for (int h : hide)
        if (h != n) Hide(h);
    if (Engine::SceneObject* group = (*this)[n]) group->SetActive(true);
}

void Steps::Hide(int n) {
    if (Engine::SceneObject* group = (*this)[n]) group->SetActive(false);
}

}  // namespace Vorlund::Brackwater
