#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// Shows one page of the achievements window's rows at a time: eleven rows do not fit on
// a phone screen at a size a thumb can tap.
class AchievementPages final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::Ref<Engine::Text> pageText;  // "1 / 2"
    Engine::Ref<Engine::SceneObject> previousButton;
    Engine::Ref<Engine::SceneObject> nextButton;

    void Bind(Engine::Binder& b) override;
    void Start() override;

    void NextPage();
    void PreviousPage();
    void ShowPage(int32_t index);
    int32_t CurrentPage() const { return current; }

private:
    int32_t current = 0;
};

}  // namespace Vorlund::Brackwater
