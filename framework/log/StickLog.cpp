#include "framework/log/StickLog.h"

namespace Vorlund::Stick {

std::unique_ptr<StickLog> StickLog::instance;
LogLevel StickLog::logLevel = LogLevel::INFO;

void StickLog::UseAsLogger() {
    if (!instance) {
        instance = std::make_unique<StickLog>();
        return;
    }
    // A handler put in place since then (a test's log capture, say) is the one to pass to; the
    // one remembered before may be gone.
    if (&Engine::Logger::Handler() != instance.get()) instance->m_DefaultLogHandler = &Engine::Logger::Handler();
    Engine::Logger::SetHandler(instance.get());
}

StickLog::StickLog() : m_DefaultLogHandler(&Engine::Logger::Handler()) { Engine::Logger::SetHandler(this); }

StickLog::~StickLog() {
    if (&Engine::Logger::Handler() == this) Engine::Logger::SetHandler(m_DefaultLogHandler);
}

void StickLog::LogFormat(Engine::LogType type, const Engine::Object* context, fmt::string_view format,
                         fmt::format_args args) {
    if (type == Engine::LogType::Log && logLevel != LogLevel::DEBUG) return;
    m_DefaultLogHandler->LogFormat(type, context, format, args);
}

void StickLog::LogException(const std::exception& exception, const Engine::Object* context) {
    m_DefaultLogHandler->LogException(exception, context);
}

}  // namespace Vorlund::Stick
