#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// Pages of text typed out one character at a time, as the introductions show them: a tap
// finishes the page that is still typing, the next tap turns to the next page, and a tap
// on the last finished page ends the introduction. The coin panel is hidden meanwhile.
class TypedPages : public Engine::Component {
public:
    static constexpr float CHARACTER_SPEED = 15;  // characters per second

    Engine::Ref<Engine::Text> content;
    Engine::Ref<Engine::Text> pageNumber;  // "2 / 4", when the template has one
    int32_t contentIndex = 0;
    std::string currentText;
    float updateTick = 0;  // seconds the current page has been typing
    bool finishCurPresent = true;

    // Click sound, then skip.
    void OnSkip();
    // Skip, without sound.
    void OnBackgroundTouched();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Bind(Engine::Binder& b) override;

    // The first `count` characters (not bytes) of a UTF-8 text.
    static std::string_view FirstCharacters(std::string_view text, std::size_t count);
    static std::size_t CharacterCount(std::string_view text);

protected:
    virtual std::span<const std::string> Pages() const = 0;
    // After the last page.
    virtual void End() = 0;

    void Present(int32_t index);
    void Skip();
    void FinishPage();
    void ShowText(std::string_view text);
};

}  // namespace Vorlund::Brackwater
