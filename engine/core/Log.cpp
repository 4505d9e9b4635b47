/*
 * Hands each message or exception to one current handler, falling back to a standard error writer
 * while none is set. Writing and swapping take the same lock, so a swap from another thread waits
 * for a write in progress. The handler is borrowed: whoever sets it must keep it alive until it is
 * replaced.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Vorlund::Engine {

namespace {
ILogHandler* currentHandler = nullptr;
// Recursive, because a handler may log again on the same thread while Write still holds the lock;
// a plain mutex would deadlock there.
std::recursive_mutex& HandlerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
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

ILogHandler& Logger::Handler() {
    std::lock_guard lock(HandlerMutex());
    return currentHandler ? *currentHandler : DefaultHandler();
}

void Logger::SetHandler(ILogHandler* handler) {
    std::lock_guard lock(HandlerMutex());
    currentHandler = handler;
}

void Logger::Write(LogType type, const Object* context, fmt::string_view format, fmt::format_args args) {
    std::lock_guard lock(HandlerMutex());
    (currentHandler ? *currentHandler : DefaultHandler()).LogFormat(type, context, format, args);
}

void Logger::WriteException(const std::exception& exception, const Object* context) {
    std::lock_guard lock(HandlerMutex());
    (currentHandler ? *currentHandler : DefaultHandler()).LogException(exception, context);
}

}  // namespace Vorlund::Engine
