#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// A tap target that jumps to a case the case graph does not lead to by a pick (into the old
// wing's tree, for one). The controller retargets the id and opens it without properties.
class CaseJumpTap final : public Engine::Component, public ILevelOutcomes {
public:
    std::string targetCaseId;

    void Jump();

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Jump(targetCaseId)); }
};

}  // namespace Vorlund::Brackwater
