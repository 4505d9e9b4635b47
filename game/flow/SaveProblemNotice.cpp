/*
 * Shows or hides a panel that lists why saving is failing, by polling a change counter each frame
 * instead of taking calls from the reporting side. That keeps the touching of panel and text in
 * Update, while causes may be reported from other threads. Dismiss hides the panel but leaves
 * seenChanges alone, so the panel stays hidden until the counter moves again.
 */
#include "game/flow/SaveProblemNotice.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SaveProblems.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SaveProblemNotice);

void SaveProblemNotice::Bind(Engine::Binder& b) {
    b.Field("panel", panel);
    b.Field("message", message);
    b.Method("Dismiss", &SaveProblemNotice::Dismiss);
}

void SaveProblemNotice::Awake() {
    if (panel) panel->SetActive(false);
}

// Causes come from the services' start-up and from any later save, some on worker threads.
void SaveProblemNotice::Update() {
    // Read before the causes, so that one reported in between moves the counter past seenChanges
    // and is picked up on the next frame.
    const std::uint64_t changes = Engine::SaveProblems::Changes();
    if (changes == seenChanges) return;
    seenChanges = changes;
    const bool any = !Engine::SaveProblems::Causes().empty();
    if (message && any) message->text = MessageText();
    if (panel) panel->SetActive(any);
}

void SaveProblemNotice::Dismiss() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (panel) panel->SetActive(false);
}

std::string SaveProblemNotice::MessageText() {
    std::string text = CAPTION;
    const std::vector<std::string> causes = Engine::SaveProblems::Causes();
    // Two causes "a" and "b" read "Progress can't be saved: a; b."
    for (size_t i = 0; i < causes.size(); ++i) text += (i ? "; " : "") + causes[i];
    return text + ".";
}

}  // namespace Vorlund::Brackwater
