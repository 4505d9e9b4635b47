#pragma once

namespace Vorlund::Brackwater {

// What every quiz popup offers its success board and other controls: go on with the story,
// or leave without going on. Bound in the quiz template, never called from code.
class IQuiz {
public:
    virtual ~IQuiz() = default;
    virtual void Next() = 0;
    virtual void Back() = 0;
};

}  // namespace Vorlund::Brackwater
