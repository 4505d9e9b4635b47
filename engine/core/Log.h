#pragma once
#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Vorlund::Engine {

class Object;

// Message kinds, numbered as the game's log filter expects them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// Where log messages go; the game installs a filter in front of the default one.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, fmt::string_view format, fmt::format_args args) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

// Writes to standard error, one line a message.
class StderrLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, fmt::string_view format, fmt::format_args args) override;
    void LogException(const std::exception& exception, const Object* context) override;
};

// Any thread may log: messages pass one at a time, and a handler is never replaced while
// it is writing one.
class Logger {
public:
    // The handler in use; never null. Replacing it does not take ownership.
    static ILogHandler& Handler();
    static void SetHandler(ILogHandler* handler);  // nullptr restores the default
    static ILogHandler& DefaultHandler();
    static void Write(LogType type, const Object* context, fmt::string_view format, fmt::format_args args);
    static void WriteException(const std::exception& exception, const Object* context);
};

namespace Log {
template <typename... Args>
void Write(LogType type, fmt::format_string<Args...> format, Args&&... args) {
    Logger::Write(type, nullptr, format, fmt::make_format_args(args...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, format, std::forward<Args>(args)...);
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, format, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, format, std::forward<Args>(args)...);
}
inline void Exception(const std::exception& e) { Logger::WriteException(e, nullptr); }
}  // namespace Log

}  // namespace Vorlund::Engine
