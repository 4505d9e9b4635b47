#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// Tells the player, over everything else, that this run's progress will not be kept: the data
// folder or one of its files could not be used (SaveProblems). It shows itself when a cause
// appears, again when a new one does, and hides when the player taps OK.
class SaveProblemNotice final : public Engine::Component {
public:
    static inline const std::string CAPTION = "Progress can't be saved: ";

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::Text> message;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Update() override;
    void Dismiss();

    // The caption and every cause, as the player reads it.
    static std::string MessageText();

private:
    std::uint64_t seenChanges = 0;
};

}  // namespace Vorlund::Brackwater
