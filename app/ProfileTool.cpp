#include "app/ProfileTool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/DataFolderCheck.h"
#include "engine/store/KeyValueStore.h"

namespace Vorlund::App {

namespace {

using Engine::KeyValueStore;

using StoredValue = KeyValueStore::StoredValue;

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

// A real that a float holds exactly (what SetFloat writes) in the float's short form: 0.1, not
// 0.10000000149011612.
std::string RealText(double value) {
    const auto narrow = static_cast<float>(value);
    if (std::isfinite(value) && static_cast<double>(narrow) == value) return fmt::format("{}", narrow);
    return fmt::format("{}", value);
}

std::string StoredText(const StoredValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return RealText(v); }
        std::string operator()(const std::string& v) const { return Quoted(v); }
        std::string operator()(const KeyValueStore::Blob& v) const {
            std::string hex;
            for (std::uint8_t byte : v.bytes) hex += fmt::format("{:02x}", byte);
            return "x'" + hex + "'";
        }
    };
    return std::visit(Text{}, value);
}

const char* StorageName(const StoredValue& value) {
    static constexpr const char* NAMES[] = {"null", "an integer", "a real", "a text", "a blob"};
    return NAMES[value.index()];
}

std::string ReadText(const KeyValueStore::Value& value) {
    struct Text {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return Quoted(v); }
    };
    return std::visit(Text{}, value);
}

// The name of a type code the store writes, else the code as it stands ("type 7").
std::string TypeText(const KeyValueStore::Row& row) {
    if (row.read) {
        static constexpr const char* NAMES[] = {"int", "float", "string"};
        return NAMES[row.read->index()];
    }
    return "type " + StoredText(row.type);
}

// Whether the game gets the stored value as it stands: stored in the form of its type, and
// within that type's range. A float that is NaN is kept as null by design.
bool ReadAsStored(const KeyValueStore::Row& row) {
    const StoredValue& stored = row.value;
    struct Same {
        const StoredValue& stored;
        bool operator()(std::int32_t v) const {
            const auto* integer = std::get_if<std::int64_t>(&stored);
            return integer && *integer == v;
        }
        bool operator()(float v) const {
            if (std::holds_alternative<std::monostate>(stored)) return std::isnan(v);
            const auto* real = std::get_if<double>(&stored);
            return real && std::isfinite(v) == std::isfinite(*real);
        }
        bool operator()(const std::string& v) const {
            const auto* text = std::get_if<std::string>(&stored);
            return text && *text == v;
        }
    };
    return std::visit(Same{stored}, *row.read);
}

// "money int 5"; a row the game would not read as it stands says so after it.
std::string RowText(const KeyValueStore::Row& row) {
    std::string line = KeyText(row.key) + ' ' + TypeText(row) + ' ' + StoredText(row.value);
    if (!row.read) {
        line += " (unknown type; the game reads no value here)";
    } else if (!ReadAsStored(row)) {
        const bool sameForm = row.value.index() == std::size_t{1} + row.read->index();
        line += sameForm ? fmt::format(" (out of range; the game reads {})", ReadText(*row.read))
                         : fmt::format(" (stored as {}; the game reads {})", StorageName(row.value),
                                       ReadText(*row.read));
    }
    return line;
}

// SQLite's integrity report runs over several lines.
std::string OneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

int PrintProfile(const std::filesystem::path& dataDir, std::ostream& out) {
    if (!CheckDataFolder(dataDir, out)) return 1;
    const std::filesystem::path file = dataDir / PROFILE_FILE_NAME;
    std::string reason;
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenReadOnly(file, reason);
    if (!store) {
        out << fmt::format("cannot read the profile \"{}\": {}\n", file.string(), OneLine(reason));
        return 1;
    }
    for (const KeyValueStore::Row& row : store->Rows()) out << RowText(row) << '\n';
    return 0;
}

}  // namespace Vorlund::App
