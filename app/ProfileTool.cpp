#include "app/ProfileTool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace Vorlund::App {

namespace {

using Engine::KeyValueStore;

const char* TypeName(KeyValueStore::VALUE_TYPE type) {
    switch (type) {
        case KeyValueStore::VALUE_TYPE::INT: return "int";
        case KeyValueStore::VALUE_TYPE::FLOAT: return "float";
        case KeyValueStore::VALUE_TYPE::STRING: return "string";
    }
    return "?";
}

// JSON quoting keeps every entry on its own line whatever its text holds.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Keys are shown bare unless they hold a space, a quote or a control character.
std::string KeyText(const std::string& key) {
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return c > ' ' && c != '"' && c != 0x7f;
    });
    return plain ? key : Quoted(key);
}

std::string ValueText(const KeyValueStore::Value& value) {
    struct Text {
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return Quoted(v); }
    };
    return std::visit(Text{}, value);
}

// SQLite's integrity report runs over several lines.
std::string OneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

int PrintProfile(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path file = dataDir / PROFILE_FILE_NAME;
    std::string reason;
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenReadOnly(file, reason);
    if (!store) {
        out << fmt::format("cannot read the profile \"{}\": {}\n", file.string(), OneLine(reason));
        return 1;
    }
    for (const KeyValueStore::Entry& entry : store->Entries()) {
        out << KeyText(entry.key) << ' ' << TypeName(entry.Type()) << ' ' << ValueText(entry.value) << '\n';
    }
    return 0;
}

}  // namespace Vorlund::App
