#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

class OutcomeCatalogue;
class RapSheetCard;

// The rap sheet popup: every fail of the story as a card, a page of cards at a time, found
// ones with their caption and scene, missing ones with a hint of where to look, and the count
// found of the total on top.
class RapSheet final : public Engine::Component {
public:
    static inline const std::string UNKNOWN_SCENE = "Somewhere on the way";
    static inline const std::string LOCKED_HINT = "Look in a chapter not reached yet";

    std::vector<Engine::Ref<RapSheetCard>> cards;  // one page
    Engine::Ref<Engine::Text> countText;           // "3 / 58"
    Engine::Ref<Engine::Text> pageText;            // "1 / 10"
    Engine::Ref<Engine::SceneObject> previousButton, nextButton;

    // Defaults to the shipped story's; tests give their own.
    void UseCatalogue(const OutcomeCatalogue& catalogue);
    void ShowPage(int index);
    int CurrentPage() const { return current; }
    int PageCount() const;

    // Buttons.
    void NextPage();
    void PreviousPage();
    void Close();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    const OutcomeCatalogue& Catalogue() const;
    void ShowCount();
    std::string HintFor(int chapter) const;

    const OutcomeCatalogue* catalogue_ = nullptr;
    int current = 0;
};

}  // namespace Vorlund::Brackwater
