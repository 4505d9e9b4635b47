/*
 * Reads achievement content from one JSON file per achievement and hands it out as shared,
 * read-only objects. Load looks in a cache indexed by the achievement's number; on a miss Parse
 * reads the file and Reader checks its fields. A refused file throws AchievementError, which Load
 * logs and answers with fallback content. SetRoot changes the folder and drops the cache, so later
 * loads read from the new place.
 */
#include "game/economy/AchievementLibrary.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/ResourceFolder.h"

namespace Vorlund::Brackwater {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Made on first use rather than at program start, and returned by reference so that SetRoot can
// replace it.
fs::path& RootFolder() {
    static fs::path root = Engine::ResourceFolder::Root() / "achievements";
    return root;
}

// One slot per achievement number; null means not loaded yet.
std::array<std::shared_ptr<const AchievementData>, ARCHIVE_TYPE_COUNT>& Cache() {
    static std::array<std::shared_ptr<const AchievementData>, ARCHIVE_TYPE_COUNT> cache;
    return cache;
}

// Reads one JSON object's fields, rejecting unknown keys and wrong types with the path.
class Reader {
public:
    // Keeps references to the JSON object and the file path, so both must outlive the reader.
    Reader(const json& object, std::string path, const fs::path& file) : object(object), path(std::move(path)), file(file) {
        if (!object.is_object()) Fail("expected an object");
    }

    template <typename T>
    T Required(std::string_view key) {
        auto it = object.find(key);
        // Fail throws, so the iterator used below points at a real entry.
        if (it == object.end()) Fail(fmt::format("'{}' is missing", key));
        return Value<T>(key, *it);
    }
    template <typename T>
    T Optional(std::string_view key, T fallback) {
        auto it = object.find(key);
        return it == object.end() ? fallback : Value<T>(key, *it);
    }
    const json& List(std::string_view key) {
        // Static because the list is returned by reference; callers then loop zero times over a
        // missing list.
        static const json empty = json::array();
        seen.insert(std::string(key));
        auto it = object.find(key);
        if (it == object.end()) return empty;
        if (!it->is_array()) Fail(fmt::format("'{}': expected a list", key));
        return *it;
    }
    // Call it after the last read: a key counts as known once a read has asked for it, so an
    // earlier call would refuse valid fields.
    void RejectUnknown() {
        for (const auto& [key, value] : object.items())
            if (seen.find(key) == seen.end()) Fail(fmt::format("unknown field '{}'", key));
    }
    // Inside a list the message names the entry, as in "levels[1]: 'count' is missing" after the
    // file; the root has an empty path and leaves that part out.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw AchievementError(fmt::format("{}: {}{}", file.string(), path.empty() ? "" : path + ": ", reason));
    }
    const std::string& Path() const { return path; }

private:
    template <typename T>
    T Value(std::string_view key, const json& v) {
        seen.insert(std::string(key));
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) Fail(fmt::format("'{}': expected true or false", key));
        } else if constexpr (std::is_integral_v<T>) {
            // Compared as 64-bit, so 3000000000 is refused instead of being cut down to fit 32
            // bits.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > INT32_MAX)
                Fail(fmt::format("'{}': expected a whole number from 0", key));
        } else {
            if (!v.is_string()) Fail(fmt::format("'{}': expected a text", key));
        }
        return v.get<T>();
    }

    const json& object;
    std::string path;
    const fs::path& file;
    std::set<std::string, std::less<>> seen;
};

// "TRY_AND_TRY" -> "Try and try".
std::string Readable(std::string_view name) {
    std::string text;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char c : name) text += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Parse checks each file's hasLevel against this, and Fallback takes its own from it, so both
// agree on which achievements have levels.
bool IsLevelled(ARCHIVE_TYPE type) { return type == ARCHIVE_TYPE::TRY_AND_TRY || type == ARCHIVE_TYPE::WIN; }

}  // namespace

void AchievementLibrary::SetRoot(fs::path folder) {
    RootFolder() = std::move(folder);
    ClearCache();
}

const fs::path& AchievementLibrary::Root() { return RootFolder(); }

// Content already handed out stays alive through its holders' shared pointers; the next Load reads
// the file again.
void AchievementLibrary::ClearCache() { Cache().fill(nullptr); }

// Throws AchievementError for an unnamed type, an unreadable file, invalid JSON or a field that
// breaks the rules. It does not touch the cache.
AchievementData AchievementLibrary::Parse(ARCHIVE_TYPE type) {
    const std::string_view name = ToString(type);
    const fs::path file = RootFolder() / fmt::format("{}.json", name);
    if (name.empty()) throw AchievementError(fmt::format("no achievement numbered {}", static_cast<int32_t>(type)));
    const Engine::FileReader::Result read = Engine::FileReader::Read(file);
    if (read.status != Engine::FileReader::STATUS::READ) {
        const std::string why = read.status == Engine::FileReader::STATUS::MISSING ? "" : " (" + read.reason + ")";
        throw AchievementError(fmt::format("{}: cannot be read{}", file.string(), why));
    }
    json document;
    try {
        document = json::parse(read.text);
    } catch (const json::parse_error& e) {
        throw AchievementError(fmt::format("{}: not valid JSON: {}", file.string(), e.what()));
    }

    Reader root(document, "", file);
    AchievementData data;
    data.type = type;
    if (root.Required<std::string>("type") != name) root.Fail(fmt::format("'type' must be \"{}\", as the file is named", name));
    data.title = root.Required<std::string>("title");
    data.description = root.Optional<std::string>("description", "");
    data.hasLevel = root.Optional<bool>("hasLevel", false);
    // A levelled achievement pays what its current level says.
    data.reward = data.hasLevel ? root.Optional<int32_t>("reward", 0) : root.Required<int32_t>("reward");
    data.logo = root.Optional<std::string>("logo", "");
    const json& hints = root.List("hints");
    for (std::size_t i = 0; i < hints.size(); ++i) {
        Reader hint(hints[i], fmt::format("hints[{}]", i), file);
        data.hints.push_back({hint.Optional<std::string>("hintImage", ""), hint.Required<std::string>("description")});
        hint.RejectUnknown();
    }
    const json& levels = root.List("levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Reader level(levels[i], fmt::format("levels[{}]", i), file);
        AchievementData::Level entry;
        entry.count = level.Required<int32_t>("count");
        entry.reward = level.Required<int32_t>("reward");
        // Uses the achievement's own description when the level has none, so that one must be read
        // before this loop.
        entry.description = level.Optional<std::string>("description", data.description);
        // Progress is the counter divided by the count.
        if (entry.count <= 0) level.Fail("'count' must be above 0");
        // One counter serves all levels, so counts must rise: 10, 20, 50 passes, while 10, 10
        // fails at levels[1].
        if (i > 0 && entry.count <= data.levels.back().count)
            level.Fail("'count' must be above the previous level's");
        data.levels.push_back(std::move(entry));
        level.RejectUnknown();
    }
    // Comes after hints and levels were asked for, otherwise both would be reported as unknown.
    root.RejectUnknown();
    if (data.hasLevel != IsLevelled(type))
        root.Fail(IsLevelled(type) ? "'hasLevel' must be true: the game counts its levels"
                                   : "'hasLevel' must be false: only the fail and win counts have levels");
    if (data.hasLevel && data.levels.empty()) root.Fail("'levels' must name at least one level");
    // Starts the data at the first level, replacing any reward given at the root; a row loads its
    // stored level over this.
    if (data.hasLevel) {
        data.count = data.levels.front().count;
        data.reward = data.levels.front().reward;
        data.description = data.levels.front().description;
    }
    return data;
}

// Gives content that works without a file. A levelled type gets one level, keeping Parse's rule
// that such content has at least one.
AchievementData AchievementLibrary::Fallback(ARCHIVE_TYPE type) {
    AchievementData data;
    data.type = type;
    data.title = Readable(ToString(type));
    data.reward = FALLBACK_REWARD;
    data.hasLevel = IsLevelled(type);
    if (data.hasLevel) {
        data.levels.push_back({FALLBACK_LEVEL_COUNT, FALLBACK_REWARD, ""});
        data.count = FALLBACK_LEVEL_COUNT;
    }
    return data;
}

std::shared_ptr<const AchievementData> AchievementLibrary::Load(ARCHIVE_TYPE type) {
    const auto index = static_cast<int32_t>(type);
    // A number outside the range has no cache slot, so each call builds a new fallback.
    if (index < 0 || index >= ARCHIVE_TYPE_COUNT) return std::make_shared<const AchievementData>(Fallback(type));
    // A reference to the slot, so the assignments below fill the cache itself.
    auto& cached = Cache()[static_cast<std::size_t>(index)];
    if (cached) return cached;
    try {
        cached = std::make_shared<const AchievementData>(Parse(type));
    } catch (const AchievementError& e) {
        Engine::Log::Error("Achievement content unusable, using a stand-in: {}", e.what());
        // The fallback is cached as well, so a bad file is read and logged once until the cache is
        // cleared.
        cached = std::make_shared<const AchievementData>(Fallback(type));
    }
    return cached;
}

}  // namespace Vorlund::Brackwater
