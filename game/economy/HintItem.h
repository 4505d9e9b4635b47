#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// One row of the hint panel: a picture and its text.
class HintItem final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> hintIcon;
    Engine::Ref<Engine::Text> hintDescription;

    void Bind(Engine::Binder& b) override;
    // An empty picture name keeps the row's own picture.
    void Fill(const std::string& picture, const std::string& text);
};

}  // namespace Vorlund::Brackwater
