#pragma once
#include <cstdint>
#include <string_view>

namespace Vorlund::Engine {
class Component;
class SceneObject;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

class Case;

// How a level script ends its case: the four outcomes of every scene, reached the same way.
namespace Level {

// The window's case: on the script's own object or the nearest ancestor that has one.
Case* CaseOf(const Engine::Component& script);

// The fail panel with the caption of that configuration field ("" for none) and the level
// scripts' reward of 1. An unknown field shows no caption and says so once.
void Fail(const Engine::Component& script, std::string_view failCode, std::string_view captionField);
void Next(const Engine::Component& script, int32_t item);
void AutoNext(const Engine::Component& script);
void Succeed(const Engine::Component& script);

void ShowBoard(Engine::SceneObject* board);
void HideBoard(Engine::SceneObject* board);

}  // namespace Level
}  // namespace Vorlund::Brackwater
