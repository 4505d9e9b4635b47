/*
 * Turns the channel and notification lists into JSON and back. Read parses the text, and ListFrom
 * hands the entries one by one to ChannelFrom or NotificationFrom, which throw on a bad one. Read
 * catches that and answers CORRUPT with the message, so a single bad entry rejects the whole file
 * and no half-filled contents get out. The keys written by ToJson have to match those the readers
 * ask for.
 */
#include "services/notifications/NotificationFile.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileReader.h"

namespace Vorlund::Notifications {

using nlohmann::json;

namespace {

json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}};
}

json ToJson(const GameNotification& n) {
    json entry = {{"title", n.title},
                  {"body", n.body},
                  {"group", n.group},
                  {"deliveryTime", n.deliveryTime},
                  {"smallIcon", n.smallIcon},
                  {"largeIcon", n.largeIcon},
                  {"reschedule", n.reschedule}};
    // Left out when there is no badge; NotificationFrom takes the missing key as none. It is the
    // one optional key of an entry.
    if (n.badgeNumber) entry["badgeNumber"] = *n.badgeNumber;
    return entry;
}

// Throw, naming the key, when an entry lacks it or holds the wrong type.
NotificationChannel ChannelFrom(const json& entry) {
    return {entry.at("id").get<std::string>(), entry.at("name").get<std::string>(),
            entry.at("description").get<std::string>()};
}

GameNotification NotificationFrom(const json& entry) {
    GameNotification n;
    n.title = entry.at("title").get<std::string>();
    n.body = entry.at("body").get<std::string>();
    n.group = entry.at("group").get<std::string>();
    // Without this check a fraction would be converted silently, 12.7 becoming 12.
    if (!entry.at("deliveryTime").is_number_integer())
        throw std::invalid_argument("deliveryTime must be whole seconds");
    n.deliveryTime = entry.at("deliveryTime").get<std::int64_t>();
    n.smallIcon = entry.at("smallIcon").get<std::string>();
    n.largeIcon = entry.at("largeIcon").get<std::string>();
    if (entry.contains("badgeNumber")) {
        // Out of range, the conversion is undefined: a number that fits or a damaged file.
        const json& badge = entry.at("badgeNumber");
        // The bounds lie one outside the 32-bit range and are exclusive because the conversion
        // drops the fraction: 2147483647.5 passes and becomes 2147483647, while 2147483648 is
        // refused.
        if (!badge.is_number() || !(badge.get<double>() > INT32_MIN - 1.0 && badge.get<double>() < INT32_MAX + 1.0))
            throw std::invalid_argument("badgeNumber must be a number of a badge's size");
        n.badgeNumber = badge.get<std::int32_t>();
    }
    n.reschedule = entry.at("reschedule").get<bool>();
    return n;
}

// Reads the list under `key` with `read`, in file order. Errors are thrown again with the list and
// the entry's place counted from 1, for example "pending entry 2: deliveryTime must be whole
// seconds". An empty list is fine, a missing one throws.
template <typename T>
std::vector<T> ListFrom(const json& doc, const char* key, T (*read)(const json&)) {
    const json& list = doc.at(key);
    if (!list.is_array()) throw std::invalid_argument(std::string(key) + " must be a list");
    std::vector<T> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            if (!list[i].is_object()) throw std::invalid_argument("it must be an object");
            out.push_back(read(list[i]));
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string(key) + " entry " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return out;
}

}  // namespace

NotificationFile::Loaded NotificationFile::Read(const std::filesystem::path& file) {
    const Engine::FileReader::Result read = Engine::FileReader::Read(file);
    // A default Loaded already has the status MISSING and empty contents.
    if (read.status == Engine::FileReader::STATUS::MISSING) return {};
    if (read.status == Engine::FileReader::STATUS::UNREADABLE) return {STATUS::UNREADABLE, {}, read.reason};
    try {
        const json doc = json::parse(read.text);
        if (!doc.is_object()) throw std::invalid_argument("it must be a JSON object");
        // The braces evaluate left to right, so when both lists are damaged the problem names the
        // channels.
        Contents contents{ListFrom(doc, "channels", &ChannelFrom), ListFrom(doc, "pending", &NotificationFrom)};
        return {STATUS::READ, std::move(contents), {}};
    } catch (const std::exception& e) {
        return {STATUS::CORRUPT, {}, e.what()};
    }
}

bool NotificationFile::Write(const std::filesystem::path& file, const Contents& contents, std::string& error) {
    // Starts as an explicit array, so an empty list is written as [] and not as null, which
    // ListFrom would refuse on the next read.
    json channels = json::array();
    for (const auto& channel : contents.channels) channels.push_back(ToJson(channel));
    json pending = json::array();
    for (const auto& notification : contents.pending) pending.push_back(ToJson(notification));
    const json doc = {{"channels", std::move(channels)}, {"pending", std::move(pending)}};
    // Text that is not valid UTF-8 gets replacement characters; with the default handler dump
    // would throw instead of letting the file be written.
    return Engine::AtomicFile::Write(file, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n", error);
}

}  // namespace Vorlund::Notifications
