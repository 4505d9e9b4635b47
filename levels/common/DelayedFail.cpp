/*
 * Schedules ShowFail by its bound name at Start, then fails with the same code and caption that
 * ListOutcomes reports.
 */
#include "levels/common/DelayedFail.h"

#include "engine/content/Binder.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

void DelayedFail::Bind(Engine::Binder& b) { b.Method("ShowFail", &DelayedFail::ShowFail); }

void DelayedFail::Start() { Invoke("ShowFail", delay_); }

void DelayedFail::ShowFail() { Level::Fail(*this, failCode_, captionField_); }

}  // namespace Vorlund::Brackwater
