#pragma once
#include <memory>

#include "engine/content/Callbacks.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Brackwater {

// What a quiz popup's Case receives: the opening section's callback lists, shared with the
// section rather than copied, so a quiz that calls them runs what the case set up.
class QuizProperty : public Stick::VorProperty {
public:
    explicit QuizProperty(std::shared_ptr<const Engine::Callbacks> nextEvent) : nextEvent(std::move(nextEvent)) {}

    std::shared_ptr<const Engine::Callbacks> nextEvent;
    std::shared_ptr<const Engine::Callbacks> backEvent;
};

}  // namespace Vorlund::Brackwater
