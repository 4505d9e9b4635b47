#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

// A message line on a text object that rises and fades, then hides itself: the notices
// about missing money or spins. A message that comes while one floats is dropped.
class HintTextCom final : public Engine::Component {
public:
    float existTime = 3.0f;
    float clearExistTime = 1.0f;  // fully opaque until then
    float distance = 300.0f;      // rise, canvas pixels
    std::string defaultContent;   // the text as the template sets it

    // Shows `content`, or the default text.
    void ShowText(const std::string& content);
    void ShowText() { ShowText(defaultContent); }
    bool IsRunning() const { return isRunning; }

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Float(std::string content);
    void ResetView();

    Engine::Text* text = nullptr;
    Engine::Vector3 startPos{}, finishPos{};
    bool placed = false;  // start and default text are taken once, as the template left them
    bool isRunning = false;
};

}  // namespace Vorlund::Brackwater
