/*
 * Reads a rig's JSON file into SkeletonData, checking it on the way and throwing SkeletonError at
 * the first problem. ParseFile drives the work: it takes the base rig, if one is named, as the
 * starting data, then adds bones, parts and animations in that order, because parts and animations
 * refer to bones by index. Animations may also come from a folder named after the rig. The Read
 * methods check one element each and use the small helpers for typed values. Error texts name
 * file_, so it must hold the file being read at that moment.
 */
#include "engine/anim/SkeletonParser.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/platform/FileReader.h"

namespace Vorlund::Engine {

namespace {

// How a rig file names the way a key travels to the next one.
struct CurveName {
    std::string_view name;
    Ease ease;
    bool stepped;
};
// ReadTimeline copies ease and stepped into the key. Its error text lists these names by hand, so
// a new curve has to be added there too.
constexpr CurveName CURVES[] = {{"linear", Ease::Linear, false},  {"stepped", Ease::Linear, true},
                                {"ease", Ease::InOutSine, false},  {"easeIn", Ease::InQuad, false},
                                {"easeOut", Ease::OutQuad, false}};

struct ShapeName {
    std::string_view name;
    PartShape shape;
};
// ReadPart looks names up here. A new shape also needs a case in its switch, and a mention in its
// error texts, which spell the list out.
constexpr ShapeName SHAPES[] = {{"line", PartShape::Line}, {"circle", PartShape::Circle},
                                {"rect", PartShape::Rect}, {"polygon", PartShape::Polygon}};

}  // namespace

SkeletonParser::SkeletonParser(std::filesystem::path folder, std::vector<std::string>& chain)
    : folder_(std::move(folder)), chain_(chain) {}

// Does not return, and callers count on that: they use a value straight after the check that would
// have failed. An empty `where` stands for the whole file and adds no prefix.
void SkeletonParser::Fail(const std::string& where, const std::string& reason) const {
    throw SkeletonError(file_, where.empty() ? reason : where + ": " + reason);
}

// Makes a misspelt key an error; otherwise an optional one such as "lenght" would be ignored and
// its default used in silence.
void SkeletonParser::CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                               const std::string& where) const {
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(where, fmt::format("unknown key '{}' (expected one of {})", key, fmt::join(allowed, ", ")));
}

// Whole numbers pass as well as fractions, so 2 is read as 2.0, while a quoted "2" fails.
float SkeletonParser::Number(const json& v, const std::string& where, const char* key) const {
    if (!v.is_number()) Fail(where, fmt::format("'{}': expected a number, got {}", key, v.dump()));
    return v.get<float>();
}

Vector2 SkeletonParser::Pair(const json& v, const std::string& where, const char* key) const {
    // The type and size tests come first, so that v[0] and v[1] are looked at only when they
    // exist.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, fmt::format("'{}': expected [x, y], got {}", key, v.dump()));
    return {v[0].get<float>(), v[1].get<float>()};
}

std::string SkeletonParser::Text(const json& v, const std::string& where, const char* key) const {
    // An empty string is refused too. That leaves an empty part name to mean one thing: the file
    // gave none.
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        Fail(where, fmt::format("'{}': expected a name, got {}", key, v.dump()));
    return v.get<std::string>();
}

SkeletonData SkeletonParser::ParseFile(std::string_view name) {
    file_ = (folder_ / (std::string(name) + ".json")).string();
    // Checked before the file is read, which is what ends the recursion. If a is based on b and b
    // on a, the chain holds a and b when a comes up again, and the error says "through a -> b".
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end())
        Fail("", fmt::format("is its own base (through {})", fmt::join(chain_, " -> ")));
    json doc = ReadDocument();
    CheckKeys(doc, {"base", "defaultMix", "bones", "parts", "animations"}, "");

    SkeletonData data;
    if (auto base = doc.find("base"); base != doc.end()) {
        std::string baseName = Text(*base, "", "base");
        chain_.emplace_back(name);
        SkeletonParser inner(folder_, chain_);
        // The base arrives finished, with its own bases and its folder of animations merged in.
        // Whatever this file leaves out, such as defaultMix, keeps the base's value.
        data = inner.ParseFile(baseName);
        chain_.pop_back();
    }
    // Set after the base is copied in, as that brought its own name and file along.
    data.name = std::string(name);
    data.file = file_;
    if (auto mix = doc.find("defaultMix"); mix != doc.end()) {
        data.defaultMix = Number(*mix, "", "defaultMix");
        if (data.defaultMix < 0) Fail("", "'defaultMix' must not be negative");
    }
    if (auto bones = doc.find("bones"); bones != doc.end()) {
        if (!bones->is_array()) Fail("", "'bones': expected a list");
        // New bones go behind the base's, so the bone indices already stored in base parts and
        // animations stay right.
        for (const auto& b : *bones) ReadBone(b, data);
    }
    // Tested on the merged list: a derived rig may list no bones of its own.
    if (data.bones.empty()) Fail("", "a skeleton needs at least one bone");
    if (auto parts = doc.find("parts"); parts != doc.end()) {
        if (!parts->is_array()) Fail("", "'parts': expected a list");
        for (const auto& p : *parts) {
            PartData part = ReadPart(p, data);
            // A derived skeleton restyles a base part by giving one of the same name.
            auto same = std::find_if(data.parts.begin(), data.parts.end(),
                                     [&](const PartData& q) { return !part.name.empty() && q.name == part.name; });
            // The whole part is replaced, in its old place in the list. Keys the new one leaves
            // out get their defaults, not the base part's values. A name repeated within one file
            // works the same way, the later part winning.
            if (same != data.parts.end()) *same = std::move(part);
            else data.parts.push_back(std::move(part));
        }
    }
    // Stable, so parts of equal order are drawn as listed, the base's before added ones: A, B and
    // C with orders 1, 0 and 1 come out as B, A, C.
    std::stable_sort(data.parts.begin(), data.parts.end(),
                     [](const PartData& p, const PartData& q) { return p.order < q.order; });
    std::vector<std::pair<std::string, std::string>> own;  // animation name, file defining it
    if (auto animations = doc.find("animations"); animations != doc.end()) ReadAnimations(*animations, data, own);
    const std::filesystem::path extra = folder_ / std::string(name);
    std::error_code ec;
    // For a rig "hero" this is the folder hero beside hero.json. Having none is normal, so the
    // error code form is used, which reports that without throwing.
    if (std::filesystem::is_directory(extra, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(extra, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified. Sorting keeps the order of the animations, and which
        // file is blamed for a duplicate, the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            // Errors, and the `own` entries that ReadAnimations adds, must name this file and not
            // the main one.
            file_ = path.string();
            json more = ReadDocument();
            CheckKeys(more, {"animations"}, "");
            if (auto animations = more.find("animations"); animations != more.end()) ReadAnimations(*animations, data, own);
        }
        file_ = data.file;
    }
    return data;
}

// Works on the file that file_ names, so set that first. A failed read and a syntax error both
// leave as SkeletonError, the one type SkeletonLibrary::Load catches. The result is known to be an
// object, so callers can use find on it directly.
SkeletonParser::json SkeletonParser::ReadDocument() {
    const FileReader::Result read = FileReader::Read(file_);
    if (read.status == FileReader::STATUS::MISSING) Fail("", "no such skeleton file");
    if (read.status == FileReader::STATUS::UNREADABLE) Fail("", fmt::format("cannot be read ({})", read.reason));
    json doc;
    try {
        doc = json::parse(read.text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond any double
        Fail("", fmt::format("not valid JSON: {}", e.what()));
    }
    if (!doc.is_object()) Fail("", "a skeleton must be a JSON object");
    return doc;
}

// A base's animation of the same name is replaced; one the rig itself already defined is an error.
void SkeletonParser::ReadAnimations(const json& animations, SkeletonData& data,
                                    std::vector<std::pair<std::string, std::string>>& own) {
    if (!animations.is_object()) Fail("", "'animations': expected an object of named animations");
    for (const auto& entry : animations.items()) {
        const std::string animationName = entry.key();
        const json& a = entry.value();
        // `own` has to be asked first: data.animations mixes the base's with the rig's, and cannot
        // tell a permitted override from a duplicate.
        auto before = std::find_if(own.begin(), own.end(), [&](const auto& o) { return o.first == animationName; });
        if (before != own.end())
            Fail(fmt::format("animation '{}'", animationName), fmt::format("already defined in {}", before->second));
        AnimationData animation = ReadAnimation(animationName, a, data);
        own.emplace_back(animationName, file_);
        auto same = std::find_if(data.animations.begin(), data.animations.end(),
                                 [&](const AnimationData& q) { return q.name == animation.name; });
        if (same != data.animations.end()) *same = std::move(animation);
        else data.animations.push_back(std::move(animation));
    }
}

void SkeletonParser::ReadBone(const json& v, SkeletonData& data) const {
    // Until the name is known the bone goes by its index, which counts the base's bones: with two
    // of those, the first one listed here is "bone 2".
    std::string where = fmt::format("bone {}", data.bones.size());
    if (!v.is_object()) Fail(where, "a bone must be an object with a \"name\"");
    auto nameIt = v.find("name");
    if (nameIt == v.end()) Fail(where, "a bone needs a \"name\"");
    BoneData bone;
    bone.name = Text(*nameIt, where, "name");
    where = fmt::format("bone '{}'", bone.name);
    CheckKeys(v, {"name", "parent", "length", "position", "rotation", "scale"}, where);
    // The base's bones are searched too, so a derived rig can add bones but not redefine them.
    if (data.FindBone(bone.name) >= 0) Fail(where, "a bone of this name is already defined");
    if (auto parent = v.find("parent"); parent != v.end()) {
        std::string parentName = Text(*parent, where, "parent");
        // This bone is not in the list yet, so naming itself or a later bone as parent fails. That
        // keeps parents ahead of children, the order Skeleton::UpdateWorldTransforms relies on.
        // Without a "parent" the bone stays a root, with -1.
        bone.parent = data.FindBone(parentName);
        if (bone.parent < 0) Fail(where, fmt::format("parent '{}' is not a bone listed before it", parentName));
    }
    if (auto length = v.find("length"); length != v.end()) {
        bone.length = Number(*length, where, "length");
        if (bone.length < 0) Fail(where, "'length' must not be negative");
    }
    if (auto position = v.find("position"); position != v.end()) {
        Vector2 p = Pair(*position, where, "position");
        bone.rest.x = p.x;
        bone.rest.y = p.y;
    }
    if (auto rotation = v.find("rotation"); rotation != v.end()) bone.rest.rotation = Number(*rotation, where, "rotation");
    if (auto scale = v.find("scale"); scale != v.end()) {
        // A single number serves both axes: 2 becomes (2, 2).
        Vector2 s = scale->is_number() ? Vector2{scale->get<float>(), scale->get<float>()} : Pair(*scale, where, "scale");
        bone.rest.scaleX = s.x;
        bone.rest.scaleY = s.y;
    }
    data.bones.push_back(std::move(bone));
}

// Settles the shape before checking for unknown keys, since each shape allows different ones; that
// is why CheckKeys sits in the cases of the switch. The part is only returned here. ParseFile
// decides whether it is added or replaces another.
PartData SkeletonParser::ReadPart(const json& v, const SkeletonData& data) const {
    std::string where = fmt::format("part {}", data.parts.size());
    if (!v.is_object()) Fail(where, "a part must be an object with a \"bone\" and a \"shape\"");
    PartData part;
    if (auto name = v.find("name"); name != v.end()) {
        part.name = Text(*name, where, "name");
        where = fmt::format("part '{}'", part.name);
    }
    auto boneIt = v.find("bone");
    if (boneIt == v.end()) Fail(where, "a part needs a \"bone\"");
    std::string boneName = Text(*boneIt, where, "bone");
    part.bone = data.FindBone(boneName);
    if (part.bone < 0) Fail(where, fmt::format("no bone named '{}'", boneName));
    auto shapeIt = v.find("shape");
    if (shapeIt == v.end() || !shapeIt->is_string()) Fail(where, "a part needs a \"shape\": line, circle, rect or polygon");
    auto shape = std::find_if(std::begin(SHAPES), std::end(SHAPES),
                              [&](const ShapeName& s) { return s.name == shapeIt->get_ref<const std::string&>(); });
    if (shape == std::end(SHAPES))
        Fail(where, fmt::format("unknown shape '{}' (expected line, circle, rect or polygon)", shapeIt->get<std::string>()));
    part.shape = shape->shape;

    part.color = Color{0, 0, 0, 1};
    if (auto color = v.find("color"); color != v.end()) {
        auto parsed = detail::ColorFromJson(*color);
        if (!parsed) Fail(where, fmt::format("'color': expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], got {}", color->dump()));
        part.color = *parsed;
    }
    if (auto order = v.find("order"); order != v.end()) {
        if (!order->is_number_integer()) Fail(where, fmt::format("'order': expected an integer, got {}", order->dump()));
        part.order = order->get<int>();
    }
    // For sizes that have no default: a missing key fails just like a value of 0 or less.
    auto positive = [&](const char* key) {
        auto it = v.find(key);
        if (it == v.end()) Fail(where, fmt::format("a {} part needs '{}'", shape->name, key));
        float value = Number(*it, where, key);
        if (value <= 0) Fail(where, fmt::format("'{}' must be above 0", key));
        return value;
    };
    // The fallback covers a missing key only; one that is present but malformed still fails in
    // Pair.
    auto point = [&](const char* key, Vector2 fallback) {
        auto it = v.find(key);
        return it == v.end() ? fallback : Pair(*it, where, key);
    };
    switch (part.shape) {
        case PartShape::Line: {
            CheckKeys(v, {"name", "bone", "shape", "color", "order", "width", "from", "to"}, where);
            part.width = positive("width");
            float length = data.bones[part.bone].length;
            // Without "to" the line runs along its bone, so a length of 30 gives (0, 0) to (30,
            // 0). With no length either, both ends would by default be the same point.
            if (!v.contains("to") && length <= 0) Fail(where, "a line needs 'to' when its bone has no length");
            part.points = {point("from", {0, 0}), point("to", {length, 0})};
            break;
        }
        case PartShape::Circle:
            CheckKeys(v, {"name", "bone", "shape", "color", "order", "radius", "center"}, where);
            part.radius = positive("radius");
            part.points = {point("center", {0, 0})};
            break;
        case PartShape::Rect: {
            CheckKeys(v, {"name", "bone", "shape", "color", "order", "size", "center"}, where);
            // Must come before v["size"]: v is const, and indexing a const JSON object needs a key
            // that exists.
            if (!v.contains("size")) Fail(where, "a rect part needs 'size'");
            Vector2 size = Pair(v["size"], where, "size");
            if (size.x <= 0 || size.y <= 0) Fail(where, "'size' must be above 0 both ways");
            Vector2 c = point("center", {0, 0});
            float hx = size.x / 2, hy = size.y / 2;
            // Corners in order around the outline: size (4, 2) about (1, 0) gives (-1, -1), (3,
            // -1), (3, 1), (-1, 1).
            part.points = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
            break;
        }
        case PartShape::Polygon: {
            CheckKeys(v, {"name", "bone", "shape", "color", "order", "points"}, where);
            auto points = v.find("points");
            if (points == v.end() || !points->is_array() || points->size() < 3)
                Fail(where, "a polygon part needs 'points': a list of at least three [x, y]");
            for (const auto& p : *points) part.points.push_back(Pair(p, where, "points"));
            break;
        }
    }
    return part;
}

// Turns bone names into indices and works out the duration. The rig's bones must all be in `data`
// by now, so ParseFile reads them first.
AnimationData SkeletonParser::ReadAnimation(const std::string& name, const json& v, const SkeletonData& data) const {
    std::string where = fmt::format("animation '{}'", name);
    if (!v.is_object()) Fail(where, "an animation must be an object with \"bones\"");
    CheckKeys(v, {"duration", "bones"}, where);
    AnimationData animation;
    animation.name = name;
    auto bones = v.find("bones");
    if (bones == v.end() || !bones->is_object()) Fail(where, "'bones': expected an object of bone names");
    float lastKey = 0;
    for (const auto& [boneName, channels] : bones->items()) {
        std::string boneWhere = fmt::format("{}, bone '{}'", where, boneName);
        BoneTimelines timelines;
        timelines.bone = data.FindBone(boneName);
        if (timelines.bone < 0) Fail(boneWhere, "no such bone");
        if (!channels.is_object()) Fail(boneWhere, "expected an object with rotate, translate or scale keys");
        CheckKeys(channels, {"rotate", "translate", "scale"}, boneWhere);
        if (auto it = channels.find("rotate"); it != channels.end()) timelines.rotate = ReadTimeline(*it, boneWhere + ", rotate", false);
        if (auto it = channels.find("translate"); it != channels.end()) timelines.translate = ReadTimeline(*it, boneWhere + ", translate", true);
        if (auto it = channels.find("scale"); it != channels.end()) timelines.scale = ReadTimeline(*it, boneWhere + ", scale", true);
        // ReadTimeline keeps times rising, so the last key is the latest of its channel. A channel
        // that was not given has no last key and is skipped.
        for (const Timeline* t : {&timelines.rotate, &timelines.translate, &timelines.scale})
            if (!t->Empty()) lastKey = std::max(lastKey, t->keys.back().time);
        animation.bones.push_back(std::move(timelines));
    }
    animation.duration = lastKey;
    // Last keys at 0.8 and 1.2 make the duration 1.2. A given 2 extends that, while a given 1
    // fails, because the key at 1.2 would lie beyond the end.
    if (auto duration = v.find("duration"); duration != v.end()) {
        animation.duration = Number(*duration, where, "duration");
        if (lastKey > animation.duration)
            Fail(where, fmt::format("a key at {} s lies after the duration {} s", lastKey, animation.duration));
    }
    // Catches an animation whose only keys are at time 0, or that has none, when no duration is
    // given.
    if (animation.duration <= 0) Fail(where, "'duration' must be above 0 (give it, or keys after time 0)");
    return animation;
}

// Keys are [time, degrees(, curve)] for rotations and [time, x, y(, curve)] for the others.
Timeline SkeletonParser::ReadTimeline(const json& v, const std::string& where, bool pair) const {
    const char* form = pair ? "[time, x, y] or [time, x, y, curve]" : "[time, degrees] or [time, degrees, curve]";
    if (!v.is_array() || v.empty()) Fail(where, fmt::format("expected a list of keys {}", form));
    // How many numbers follow the time. A key thus has values + 1 elements, or one more with a
    // curve: [0.5, 10, 20, "ease"] has 2 + 2.
    std::size_t values = pair ? 2 : 1;
    Timeline timeline;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const json& k = v[i];
        std::string keyWhere = fmt::format("{} key {}", where, i);
        bool shaped = k.is_array() && (k.size() == values + 1 || k.size() == values + 2);
        // Testing `shaped` first keeps k[j] off anything that is not a list of the right size. The
        // curve, if there is one, lies past `values` and is checked below.
        for (std::size_t j = 0; shaped && j <= values; ++j) shaped = k[j].is_number();
        if (!shaped) Fail(keyWhere, fmt::format("expected {}, got {}", form, k.dump()));
        Keyframe key;
        key.time = k[0].get<float>();
        key.x = k[1].get<float>();
        key.y = pair ? k[2].get<float>() : 0.0f;
        // A key without a curve keeps the Keyframe defaults.
        if (k.size() == values + 2) {
            const json& c = k[values + 1];
            auto curve = std::find_if(std::begin(CURVES), std::end(CURVES), [&](const CurveName& n) {
                return c.is_string() && n.name == c.get_ref<const std::string&>();
            });
            if (curve == std::end(CURVES))
                Fail(keyWhere, fmt::format("unknown curve {} (expected linear, stepped, ease, easeIn or easeOut)", c.dump()));
            key.ease = curve->ease;
            key.stepped = curve->stepped;
        }
        if (key.time < 0) Fail(keyWhere, "time must not be negative");
        // Equal times fail as well: with 0, 0.5 and 0.5 the error names key 2. ReadAnimation
        // depends on this order when it takes the last key as the latest.
        if (!timeline.keys.empty() && key.time <= timeline.keys.back().time)
            Fail(keyWhere, fmt::format("time {} does not come after the previous key's {}", key.time, timeline.keys.back().time));
        timeline.keys.push_back(key);
    }
    return timeline;
}

}  // namespace Vorlund::Engine
