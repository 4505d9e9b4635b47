#pragma once
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace Vorlund::Engine {

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tollybrook-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Collects the log messages written while it exists.
class LogCapture final : public ILogHandler {
public:
    struct Message {
        LogType type;
        std::string text;
    };

    LogCapture() : previous(&Logger::Handler() == &Logger::DefaultHandler() ? nullptr : &Logger::Handler()) {
        Logger::SetHandler(this);
    }
    ~LogCapture() override { Logger::SetHandler(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void LogFormat(LogType type, const Object*, fmt::string_view format, fmt::format_args args) override {
        messages.push_back({type, fmt::vformat(format, args)});
    }
    void LogException(const std::exception& exception, const Object*) override {
        messages.push_back({LogType::Exception, exception.what()});
    }

    const std::vector<Message>& Messages() const { return messages; }

private:
    ILogHandler* previous;
    std::vector<Message> messages;
};

// Stores a value through the setter of its type.
inline void SetValue(KeyValueStore& store, std::string_view key, const KeyValueStore::Value& value) {
    struct Setter {
        KeyValueStore& store;
        std::string_view key;
        void operator()(std::int32_t v) const { store.SetInt(key, v); }
        void operator()(float v) const { store.SetFloat(key, v); }
        void operator()(const std::string& v) const { store.SetString(key, v); }
    };
    std::visit(Setter{store, key}, value);
}

}  // namespace Vorlund::Engine
