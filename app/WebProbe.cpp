/*
 * Splits a question into verb and argument, answers it from the current world with the scenario
 * code's own lookups, and returns one JSON object as text. A stored value is looked up before the
 * world is tested, so it can be asked with no game running; the other verbs need a world.
 */
#include "app/WebProbe.h"

#include <nlohmann/json.hpp>

#include "app/ScenarioLookup.h"
#include "app/ScenarioTap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/visual/Screen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace Vorlund::App {

std::string WebProbe::Answer(const std::string& question) {
    nlohmann::json answer = nlohmann::json::object();
    Engine::World* world = Engine::World::Current();
    // Cut at the first space, so an argument keeps its own: "point A/B C" gives "point" and "A/B
    // C".
    const auto space = question.find(' ');
    const std::string verb = question.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : question.substr(space + 1);
    if (verb == "stored") {
        std::string value;
        if (ScenarioLookup::StoredValue(argument, value)) answer["value"] = value;
        else answer["value"] = nullptr;
    } else if (!world) {
        answer["error"] = "the game is not running";
    } else if (verb == "window") {
        answer["window"] = ScenarioLookup(*world).WindowName();
    } else if (verb == "popup") {
        answer["popup"] = ScenarioLookup(*world).PopupName();
    } else if (verb == "point" || verb == "button") {
        // As fractions of the screen from its top-left, as the page lays out the canvas.
        std::string problem = verb == "point" ? "there is no object at that path" : "no button runs that operation";
        Engine::SceneObject* target = nullptr;
        if (verb == "point") {
            target = world->Find(argument);
        } else if (auto buttons = ScenarioLookup(*world).ButtonsFor(argument); !buttons.empty()) {
            target = buttons.front();
        }
        // PointFor puts its own reason in `problem`; without a target the text set above stands,
        // so the two failures read differently.
        if (auto point = target ? ScenarioTap::PointFor(*world, *target, problem) : std::nullopt) {
            answer["x"] = point->x / static_cast<float>(Engine::Screen::Width());
            // Turned over, as the screen's y grows upwards: y 1500 on a height of 2000 gives 0.25.
            answer["y"] = 1.0f - point->y / static_cast<float>(Engine::Screen::Height());
        } else {
            answer["error"] = problem;
        }
    } else {
        answer["error"] = "unknown question '" + verb.substr(0, 40) + "'";
    }
    // Replaces invalid UTF-8, such as a character split by the 40-byte cut above, where dump would
    // otherwise throw.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Vorlund::App

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE const char* tollybrook_probe(const char* question) {
    static std::string answer;  // read by the page before the next question
    answer = Vorlund::App::WebProbe::Answer(question ? question : "");
    return answer.c_str();
}
#endif
