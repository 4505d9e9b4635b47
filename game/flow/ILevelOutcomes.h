#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorlund::Brackwater {

// One way a level script can end its case: the content check follows the story by them, and
// the outcome catalogue finds every fail and ending of it.
struct LevelOutcome {
    enum class KIND { NEXT, FAIL, SUCCESS, JUMP, POPUP };
    KIND kind = KIND::NEXT;
    int32_t item = 0;          // NEXT: the item NavigateNext goes on with (AutoNext: 0)
    std::string failCode;      // FAIL
    std::string captionField;  // FAIL: the configuration field of its caption, "" for none
    std::string target;        // JUMP: the case id dispatched; POPUP: the popup's template

    static LevelOutcome Next(int32_t item) { return {KIND::NEXT, item, {}, {}, {}}; }
    static LevelOutcome Fail(std::string code, std::string caption) {
        return {KIND::FAIL, 0, std::move(code), std::move(caption), {}};
    }
    static LevelOutcome Success() { return {KIND::SUCCESS, 0, {}, {}, {}}; }
    static LevelOutcome Jump(std::string caseId) { return {KIND::JUMP, 0, {}, {}, std::move(caseId)}; }
    static LevelOutcome Popup(std::string name) { return {KIND::POPUP, 0, {}, {}, std::move(name)}; }
};

// Implemented by every level script that ends its case itself (goes on, fails, succeeds,
// jumps or opens a popup), so that `--check-content` can follow every path of the story and
// prove each leads to a template and each fail to a caption.
class ILevelOutcomes {
public:
    virtual ~ILevelOutcomes() = default;
    virtual void ListOutcomes(std::vector<LevelOutcome>& out) const = 0;
};

}  // namespace Vorlund::Brackwater
