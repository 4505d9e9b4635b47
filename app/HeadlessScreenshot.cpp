/*
 * Lends the world's renderer a temporary off-screen target for a single draw and writes the result
 * to a file.
 */
#include "app/HeadlessScreenshot.h"

#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/visual/Screen.h"

namespace Vorlund::App {

bool HeadlessScreenshot::Save(Engine::World& world, const std::string& file) {
    Engine::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    if (!target.IsValid()) return false;
    auto& renderer = world.System<Engine::Renderer>();
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    renderer.Draw();
    bool saved = Engine::Screenshot::SavePng(target.Renderer(), target.Area(), file);
    // `target` is a local that ends with this call, so the renderer must let go of it first.
    renderer.Detach();
    return saved;
}

}  // namespace Vorlund::App
