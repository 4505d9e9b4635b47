#pragma once
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "framework/log/LogLevel.h"

namespace Vorlund::Stick {

// Sits in front of the engine's log handler and drops plain messages unless the level is
// DEBUG; warnings, errors, assertions and exceptions always pass, unchanged.
class StickLog final : public Engine::ILogHandler {
public:
    // Creates the single filter on the first call; every call makes it the handler, in front
    // of whatever handler is in place at that moment.
    static void UseAsLogger();

    static std::unique_ptr<StickLog> instance;
    static LogLevel logLevel;

    // Remembers the current handler and installs itself in its place.
    StickLog();
    // Puts the remembered handler back if this one is still installed.
    ~StickLog() override;
    StickLog(const StickLog&) = delete;
    StickLog& operator=(const StickLog&) = delete;

    void LogFormat(Engine::LogType type, const Engine::Object* context, fmt::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;

private:
    Engine::ILogHandler* m_DefaultLogHandler;
};

}  // namespace Vorlund::Stick
