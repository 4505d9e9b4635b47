#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// Stands in for a level script whose mechanics are not built yet: after its scene has
// played for a while it ends the case the way the story says (the board, the next case, a
// fail with its caption, or a success), so the story can be played through.
class ScenePlaceholder final : public Engine::Component {
public:
    // "board", "next", "fail" or "success".
    std::string outcome = "next";
    float after = 2.0f;  // seconds of scene before the outcome
    int32_t item = 0;    // the item "next" goes on with
    std::string failCode;
    std::string caption;  // a caption's field name in the configuration
    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Play();
    void End();
};

}  // namespace Vorlund::Brackwater
