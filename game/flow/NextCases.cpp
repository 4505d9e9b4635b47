#include "game/flow/NextCases.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/flow/Case.h"
#include "game/flow/CaseReading.h"
#include "game/flow/Config.h"
#include "game/flow/Home.h"
#include "game/flow/IntroPrison.h"

namespace Vorlund::Brackwater {

std::vector<std::string> NextCases::After(const Engine::SceneObject& window) {
    std::vector<std::string> next;
    const auto add = [&next](const std::string& name) {
        if (!name.empty() && std::find(next.begin(), next.end(), name) == next.end()) next.push_back(name);
    };
    if (window.GetComponent<Home>()) {
        add(Config::INTRO_PRISON_CASE);
        add(Config::FIRST_GAME_CASE);
    } else if (window.GetComponent<IntroPrison>()) {
        add(Config::FIRST_GAME_CASE);
    } else if (window.GetComponent<Case>()) {
        for (const CaseReading::Edge& edge : CaseReading::Of(window, window.name).cases) add(edge.target);
    }
    return next;
}

}  // namespace Vorlund::Brackwater
