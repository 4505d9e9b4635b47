/*
 * Plays the prison introduction once per profile and afterwards sends the player to the map. Start
 * makes that choice from the watched flag; the pages themselves come from TypedPages, whose end
 * leads to OpenFirstChapter. The achievement and its text are driven through bound methods.
 */
#include "game/flow/IntroPrison.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(IntroPrison);

std::span<const std::string> IntroPrison::Pages() const { return Config::INTRO_PRISON_STRING; }

void IntroPrison::Start() {
    // Returning here means no page is presented and nothing is typed on a later visit.
    if (UserProfile::IsWatchIntroPrison()) {
        Signals::Get<OpenMapForIntro>().Dispatch();
        return;
    }
    Present(0);
    // Marked as the pages start, not as they end, so an introduction left halfway counts as
    // watched.
    UserProfile::SetWatchIntroPrison(true);
}

void IntroPrison::OpenFirstChapter() {
    // Stop before click, as the other order could cut the click short.
    Signals::Get<StopSound>().Dispatch();
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<FirstCaseSignal>().Dispatch();
}

void IntroPrison::WhereAmI() { UserProfile::SetArchivement(ARCHIVE_TYPE::WHERE_AM_I); }

void IntroPrison::ShowArchiveText() {
    if (archiveText) archiveText->SetActive(true);
}

void IntroPrison::HideArchiveText() {
    if (archiveText) archiveText->SetActive(false);
}

void IntroPrison::Bind(Engine::Binder& b) {
    TypedPages::Bind(b);
    b.Field("archiveText", archiveText);
    b.Method("OpenFirstChapter", &IntroPrison::OpenFirstChapter);
    b.Method("WhereAmI", &IntroPrison::WhereAmI);
    b.Method("ShowArchiveText", &IntroPrison::ShowArchiveText);
    b.Method("HideArchiveText", &IntroPrison::HideArchiveText);
}

}  // namespace Vorlund::Brackwater
