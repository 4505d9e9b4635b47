#include "engine/core/Log.h"

#include <cstdio>

namespace Vorlund::Engine {

namespace {
ILogHandler* currentHandler = nullptr;
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void StderrLogHandler::LogFormat(LogType type, const Object*, fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), line.c_str());
}

void StderrLogHandler::LogException(const std::exception& exception, const Object*) {
    std::fprintf(stderr, "[exception] %s\n", exception.what());
}

ILogHandler& Logger::DefaultHandler() {
    static StderrLogHandler handler;
    return handler;
}

ILogHandler& Logger::Handler() { return currentHandler ? *currentHandler : DefaultHandler(); }

void Logger::SetHandler(ILogHandler* handler) { currentHandler = handler; }

}  // namespace Vorlund::Engine
