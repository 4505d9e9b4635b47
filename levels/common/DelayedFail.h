#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// A scene whose drawn gag plays by itself and ends in a fail after a fixed delay. The fail is
// a scheduled call, so it still comes while the window is hidden.
class DelayedFail : public Engine::Component, public ILevelOutcomes {
public:
    void ShowFail();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(failCode_), std::string(captionField_)));
    }

protected:
    DelayedFail(float delay, std::string_view failCode, std::string_view captionField)
        : delay_(delay), failCode_(failCode), captionField_(captionField) {}

private:
    float delay_;
    std::string_view failCode_;
    std::string_view captionField_;
};

}  // namespace Vorlund::Brackwater
