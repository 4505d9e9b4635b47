#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class SceneObject;
class World;

// One object of a parsed template, includes already expanded.
struct TemplateNode {
    struct FieldLayer {
        // The component's entry as written (its "type" key included), inside its file's parsed
        // document, which copies of the node share.
        std::shared_ptr<const nlohmann::json> fields;
        int scope = 0;          // which reference scope "@path" values resolve in
        std::string file;
    };
    struct ComponentEntry {
        const ComponentType* type = nullptr;
        std::vector<FieldLayer> layers;  // the part's values first, then overrides beside its include
    };

    std::string name = "Object";
    std::string tag;
    bool active = true;
    Vector3 position{}, rotation{}, scale{1, 1, 1};
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    int scope = -1;  // >= 0 when references inside resolve from this node (template root, include)
    std::string file;
};

// A window, popup or reusable part described in resources/templates/NAME.json.
class Template {
public:
    Template(std::string name, std::string file, TemplateNode root, int scopeCount);
    ~Template();

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    const TemplateNode& Root() const { return root_; }
    int ScopeCount() const { return scopeCount_; }

    // Copies are created with this active flag on their root.
    void SetActive(bool active) { active_ = active; }
    bool ActiveSelf() const { return active_; }

    // A detached copy with every field set and no lifecycle run. Throws TemplateError.
    std::unique_ptr<SceneObject> Build() const;
    // Builds a copy to check every field and reference, kept for the first Instantiate, so a
    // template opened once is built once. Throws TemplateError.
    void Check();
    // Builds the copy the next Instantiate takes, when none is kept: at an idle moment, so that
    // the frame that opens the window again builds nothing. Throws TemplateError.
    void BuildAhead() {
        if (!copy_) Check();
    }
    bool HasCopy() const { return copy_ != nullptr; }
    // Frees the kept copy (of a window no longer expected next).
    void DropCopy() { copy_.reset(); }
    // A copy in the world at the origin, under `parent` or as a root; null (logged) on error.
    SceneObject* Instantiate(World& world, SceneObject* parent = nullptr) const;

private:
    std::string name_, file_;
    TemplateNode root_;
    int scopeCount_;
    bool active_;
    mutable std::unique_ptr<SceneObject> copy_;  // built by Check or ahead, until a copy is asked for
};

}  // namespace Vorlund::Engine
