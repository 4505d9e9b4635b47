#include "game/economy/HintTextCom.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(HintTextCom);

void HintTextCom::Bind(Engine::Binder& b) {
    b.Field("existTime", existTime);
    b.Field("clearExistTime", clearExistTime);
    b.Field("distance", distance);
}

void HintTextCom::OnEnable() {
    text = GetComponent<Engine::Text>();
    // Taken on the first showing only: later ones find the text cleared and, after an
    // interrupted float, the object part of the way up.
    if (!placed) {
        placed = true;
        if (text) defaultContent = text->text;
        startPos = transform().localPosition;
        finishPos = startPos + Engine::Vector3{0, distance, 0};
    }
    if (!isRunning && text) text->text.clear();
}

void HintTextCom::OnDisable() {
    // Hiding ends the float; the next message starts from the bottom again.
    if (isRunning) ResetView();
    isRunning = false;
}

void HintTextCom::ShowText(const std::string& content) {
    if (isRunning) return;
    isRunning = true;
    gameObject()->SetActive(true);
    if (!IsActiveAndEnabled() || StartRoutine(Float(content)) == 0) isRunning = false;  // a hidden parent
}

Engine::Routine HintTextCom::Float(std::string content) {
    if (text) text->text = content;
    float t = 0;
    while (t < existTime) {
        co_await Engine::NextFrame();
        t += Engine::Time::DeltaTime();
        const float k = std::min(t / existTime, 1.0f);
        if (text && t >= clearExistTime) text->color.a = 1.0f - k;
        transform().localPosition = Engine::Vector3::Lerp(startPos, finishPos, k);
    }
    ResetView();
    isRunning = false;
    gameObject()->SetActive(false);
}

void HintTextCom::ResetView() {
    if (text) {
        text->text.clear();
        text->color.a = 1.0f;
    }
    transform().localPosition = startPos;
}

}  // namespace Vorlund::Brackwater
