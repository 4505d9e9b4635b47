#pragma once
#include "engine/core/Object.h"
#include "game/flow/TypedPages.h"

namespace Vorlund::Brackwater {

// The prison introduction before the first chapter: typed the first time, then "C0";
// on later visits it hands over to the simple map at once.
class IntroPrison final : public TypedPages {
public:
    Engine::Ref<Engine::SceneObject> archiveText;

    // Stops the typing, clicks and opens the first chapter.
    void OpenFirstChapter();
    void WhereAmI();
    void ShowArchiveText();
    void HideArchiveText();

    void Start() override;
    void Bind(Engine::Binder& b) override;

protected:
    std::span<const std::string> Pages() const override;
    void End() override { OpenFirstChapter(); }
};

}  // namespace Vorlund::Brackwater
