#pragma once
#include <string>
#include <vector>

namespace Vorlund::Engine {
class SceneObject;
}

namespace Vorlund::Brackwater {

// What one built case window can lead to and how it can end: every board item and level
// script that goes on or jumps, the quiz popups it opens, its fails and its successes. The
// content check follows the story with it; the outcome catalogue counts fails and endings.
struct CaseReading {
    struct Edge {
        std::string target;
        std::string path;    // the object that leads there
        std::string reason;  // how, for a report
    };
    struct Fail {
        std::string code;
        std::string captionField;  // "" for none
        std::string path;
    };

    std::vector<Edge> cases;
    std::vector<Edge> popups;
    std::vector<Fail> fails;
    int successes = 0;

    // `caseId` is the window's id, from which its board items' targets are computed.
    static CaseReading Of(const Engine::SceneObject& root, const std::string& caseId);
    // Case windows are the templates named by a case id ("0.2.1", "C16.3").
    static bool IsCaseName(const std::string& name);
    // "Root/Child/Object", for reports.
    static std::string PathOf(const Engine::SceneObject* object);
};

}  // namespace Vorlund::Brackwater
