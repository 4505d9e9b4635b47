#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Vorlund::Testing {

// Records log lines while it lives, instead of writing them.
class LogCapture final : public Engine::ILogHandler {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;

    void LogFormat(Engine::LogType type, const Engine::Object* context, fmt::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when a line of at least this severity contains every given piece.
    bool Contains(Engine::LogType type, std::initializer_list<std::string_view> pieces) const;
    std::string Dump() const;

private:
    Engine::ILogHandler* previous_;
    std::vector<Line> lines_;
};

}  // namespace Vorlund::Testing
