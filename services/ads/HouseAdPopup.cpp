/*
 * Shows an advert popup that cannot be closed until closeDelay has passed. Update adds up the time
 * and runs the countdown, then marks the advert completed, swaps the countdown for the close
 * button and calls onCompleted. Close, from the button or the automatic timeout, calls onClosed
 * and destroys the object. The completed and closed flags keep each callback to one call.
 */
#include "services/ads/HouseAdPopup.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Text.h"

namespace Vorlund::Ads {

TOLLYBROOK_COMPONENT(HouseAdPopup);

void HouseAdPopup::Bind(Engine::Binder& b) {
    b.Field("closeDelay", closeDelay);
    b.Field("autoCloseDelay", autoCloseDelay);
    b.Field("countdownCaption", countdownCaption);
    b.Field("countdownText", countdownText);
    b.Field("closeButton", closeButton);
    b.Method("Close", &HouseAdPopup::Close);
}

void HouseAdPopup::Start() {
    if (closeButton) closeButton->SetActive(false);
    ShowCountdown();
}

void HouseAdPopup::Update() {
    if (closed) return;
    elapsed += Engine::Time::DeltaTime();
    if (!completed) {
        if (elapsed < closeDelay) {
            ShowCountdown();
            return;
        }
        // Set before onCompleted runs, since Close refuses to work until it is true.
        completed = true;
        if (countdownText) countdownText->Owner().SetActive(false);
        if (closeButton) closeButton->SetActive(true);
        if (onCompleted) onCompleted();
        if (closed) return;  // the reward's handler may have closed it
    }
    // A negative autoCloseDelay turns this off; delays of 5 and 3 would close it at 8 s.
    if (autoCloseDelay >= 0 && elapsed >= closeDelay + autoCloseDelay) Close();
}

void HouseAdPopup::Close() {
    if (!completed || closed) return;
    // Set before the callback, so a handler that calls Close again returns at once.
    closed = true;
    // The service is told first so that a handler may show the next ad at once.
    if (onClosed) onClosed();
    Engine::Destroy(gameObject());
}

void HouseAdPopup::ShowCountdown() {
    if (!countdownText) return;
    // Rounded up, so 3.2 s left shows 4, and held at zero or above.
    const int seconds = static_cast<int>(std::ceil(std::fmax(closeDelay - elapsed, 0.0f)));
    countdownText->text = countdownCaption + std::to_string(seconds);
}

}  // namespace Vorlund::Ads
