#pragma once
#include <array>
#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::Engine {
class Binder;
}

namespace Vorlund::Brackwater {

// A scene split into the groups step0..step4 of its template; showing one step hides the
// others named in the same call. Steps the template leaves unset are skipped.
struct Steps {
    static constexpr int COUNT = 5;
    std::array<Engine::Ref<Engine::SceneObject>, COUNT> step;

    void Bind(Engine::Binder& b);
    void Show(int n, std::initializer_list<int> hide = {});
    void Hide(int n);
    Engine::SceneObject* operator[](int n) const;
};

}  // namespace Vorlund::Brackwater
