#pragma once
#include <stdexcept>
#include <string>

#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "tests/game/choices/ChoicesFixture.h"

namespace Vorlund::Brackwater {

// One result panel of the game scene, made from its part template and hidden, as the
// controller holds it; Show and Hide are what the controller does to it.
template <typename PanelType>
class PanelFixture : public ChoicesFixture {
protected:
    explicit PanelFixture(const std::string& part) {
        WriteTemplate("Archivement", R"({ "name": "Archivement" })");
        Engine::SceneObject* scene = headless.world().CreateObject("GameScene");
        scene->SetActive(false);
        const Engine::Template* made = Engine::TemplateLibrary::Load(part);
        root = made ? made->Instantiate(headless.world(), scene) : nullptr;
        if (!root) throw std::runtime_error("no panel " + part + ":\n" + log.Dump());
        root->SetActive(false);
        scene->SetActive(true);
        panel = root->GetComponent<PanelType>();
    }

    void Show() {
        root->SetActive(true);
        headless.Frame();
    }
    void Hide() {
        root->SetActive(false);
        headless.Frame();
    }

    Engine::SceneObject* root = nullptr;
    PanelType* panel = nullptr;
};

}  // namespace Vorlund::Brackwater
