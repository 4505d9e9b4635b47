/*
 * Opens windows and popups by copying templates, and tracks them in static state: a map from name
 * to object, the current window, and a stack of popups. An open runs CreateCopy, activation, then
 * Register. Opening a popup hides the one on top, and closing it shows the one beneath again.
 */
#include "framework/navigation/Navigator.h"

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/navigation/VorWindow.h"

namespace Vorlund::Stick {

using Engine::SceneObject;

// Also returns null while a live object is registered under the name, so opening the same name
// twice leaves the first copy alone and makes no second.
SceneObject* Navigator::CreateCopy(const std::string& name) {
    Engine::World* world = Engine::World::Current();
    Engine::Template* t = Engine::TemplateLibrary::Load(RESOURCE_PATH + name);
    if (!t || !world) return nullptr;
    t->SetActive(false);  // copies start inactive, so nothing runs before we are ready
    if (IsKeyExist(name)) return nullptr;
    return t->Instantiate(*world);
}

void Navigator::Register(const std::string& name, SceneObject* copy, std::shared_ptr<VorProperty> properties) {
    windowHub[name] = Engine::Ref<SceneObject>(copy);
    if (properties) {
        if (auto* window = copy->GetComponent<VorWindowBase>()) window->AcceptProperties(std::move(properties));
        else Engine::Log::Warning("'{}' was opened with properties but has no window component", name);
    }
    // The close methods erase from windowHub by the object's name, so it must equal the key used
    // here.
    copy->name = name;
}

void Navigator::OpenWindow(const std::string& name, std::shared_ptr<VorProperty> properties) {
    SceneObject* copy = CreateCopy(name);
    if (!copy) return;
    // Activation comes before Register, so start-up code that runs here does not have the
    // properties yet.
    copy->SetActive(true);
    if (copy->IsDestroyed()) return;  // its own start-up closed it
    Register(name, copy, std::move(properties));
    currentWindow = copy;
}

void Navigator::OpenPopup(const std::string& name, std::shared_ptr<VorProperty> properties) {
    SceneObject* copy = CreateCopy(name);
    if (!copy) return;
    // Hiding waits until the copy exists; a failed open leaves the popup on top visible.
    HideCurrentPopup();
    copy->SetActive(true);
    if (copy->IsDestroyed()) return;
    Register(name, copy, std::move(properties));
    stacks.emplace_back(copy);
    currentPopup = copy;
}

void Navigator::CloseCurrentWindow() {
    SceneObject* window = currentWindow.Get();
    if (!window) return;
    windowHub.erase(window->name);
    CloseAllPopups();
    Engine::Destroy(window);
    currentWindow = nullptr;
}

void Navigator::HideCurrentWindow() {
    if (SceneObject* window = currentWindow.Get()) window->SetActive(false);
}

void Navigator::ShowCurrentWindow() {
    if (SceneObject* window = currentWindow.Get()) window->SetActive(true);
}

void Navigator::HideCurrentPopup() {
    if (stacks.empty()) return;
    currentPopup = stacks.back();
    if (SceneObject* popup = currentPopup.Get()) popup->SetActive(false);
}

void Navigator::ShowCurrentPopup() {
    if (stacks.empty()) return;
    currentPopup = stacks.back();
    if (SceneObject* popup = currentPopup.Get()) popup->SetActive(true);
}

void Navigator::CloseCurrentPopup() {
    if (stacks.empty()) return;
    currentPopup = stacks.back();
    stacks.pop_back();
    if (SceneObject* popup = currentPopup.Get()) {
        windowHub.erase(popup->name);
        Engine::Destroy(popup);
        // With A below B, closing B destroys it and makes A active and current.
        ShowCurrentPopup();
    }
}

void Navigator::CloseAllPopups() {
    while (!stacks.empty()) CloseCurrentPopup();
}

bool Navigator::IsKeyExist(const std::string& name) {
    auto it = windowHub.find(name);
    // An entry whose object is gone counts as absent, which lets its name be opened again.
    return it != windowHub.end() && it->second;
}

std::size_t Navigator::OpenCount() {
    std::size_t n = 0;
    for (const auto& [name, object] : windowHub)
        if (object) ++n;
    return n;
}

// Only drops the references; no object is destroyed here.
void Navigator::Reset() {
    windowHub.clear();
    currentWindow = nullptr;
    currentPopup = nullptr;
    stacks.clear();
}

}  // namespace Vorlund::Stick
