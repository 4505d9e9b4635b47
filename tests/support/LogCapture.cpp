/*
 * Puts itself in place of the logger's current handler and restores that one when destroyed, so
 * nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

namespace Vorlund::Testing {

LogCapture::LogCapture() : previous_(&Engine::Logger::Handler()) { Engine::Logger::SetHandler(this); }

LogCapture::~LogCapture() {
    Engine::Logger::SetHandler(previous_ == &Engine::Logger::DefaultHandler() ? nullptr : previous_);
}

void LogCapture::LogFormat(Engine::LogType type, const Engine::Object*, fmt::string_view format, fmt::format_args args) {
    // Formats at once, because format_args only refers to the caller's arguments and may not
    // outlive the call.
    lines_.push_back({type, fmt::vformat(format, args)});
}

void LogCapture::LogException(const std::exception& exception, const Engine::Object*) {
    lines_.push_back({Engine::LogType::Exception, exception.what()});
}

bool LogCapture::Contains(Engine::LogType type, std::initializer_list<std::string_view> pieces) const {
    for (const auto& line : lines_) {
        if (line.type != type) continue;
        bool all = true;
        // One line must hold all the pieces, in any order; an empty list matches any line of the
        // type.
        for (auto piece : pieces) all = all && line.text.find(piece) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const auto& line : lines_) out += std::string(Engine::LogTypeName(line.type)) + ": " + line.text + "\n";
    return out;
}

}  // namespace Vorlund::Testing
