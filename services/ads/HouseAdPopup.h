#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Ads {

// The popup of a house ad: counts down, then completes (a video grants its reward) and
// shows its close button. Nobody taps in a headless run, so it also closes by itself.
class HouseAdPopup final : public Engine::Component {
public:
    float closeDelay = 3.0f;      // seconds until the close button shows; a video's length
    float autoCloseDelay = 3.0f;  // seconds after that until it closes itself; below 0 it waits for a tap
    std::string countdownCaption = "Close in ";
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::SceneObject> closeButton;

    // Set by the service that opened it.
    std::function<void()> onCompleted;
    std::function<void()> onClosed;

    bool IsCompleted() const { return completed; }

    // The close button: closes a completed ad.
    void Close();

    void Start() override;
    void Update() override;
    void Bind(Engine::Binder& b) override;

private:
    void ShowCountdown();

    float elapsed = 0;
    bool completed = false;
    bool closed = false;
};

}  // namespace Vorlund::Ads
