#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Stick {

// Opens windows and popups from templates by name, keeps the current window and the
// popup stack over it, and hands a window its properties. Main thread only.
class Navigator {
public:
    static inline std::string RESOURCE_PATH;

    static void OpenWindow(const std::string& name, std::shared_ptr<VorProperty> properties = nullptr);
    static void OpenPopup(const std::string& name, std::shared_ptr<VorProperty> properties = nullptr);
    static void CloseCurrentWindow();
    static void HideCurrentWindow();
    static void ShowCurrentWindow();
    static void HideCurrentPopup();
    static void ShowCurrentPopup();
    static void CloseCurrentPopup();
    static void CloseAllPopups();
    static bool IsKeyExist(const std::string& name);

    static Engine::SceneObject* CurrentWindow() { return currentWindow.Get(); }
    static Engine::SceneObject* CurrentPopup() { return currentPopup.Get(); }
    static std::size_t PopupCount() { return stacks.size(); }
    static std::size_t OpenCount();
    // Forgets every window and popup (a new game scene, or a test).
    static void Reset();

private:
    // The copy of the template, inactive and not yet registered; null when there is none.
    static Engine::SceneObject* CreateCopy(const std::string& name);
    static void Register(const std::string& name, Engine::SceneObject* copy, std::shared_ptr<VorProperty> properties);

    static inline std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> windowHub;
    static inline Engine::Ref<Engine::SceneObject> currentWindow;
    static inline Engine::Ref<Engine::SceneObject> currentPopup;
    static inline std::vector<Engine::Ref<Engine::SceneObject>> stacks;
};

}  // namespace Vorlund::Stick
