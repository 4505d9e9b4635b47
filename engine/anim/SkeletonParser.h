#pragma once
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonError.h"

namespace Vorlund::Engine {

// Reads NAME.json from a folder into SkeletonData, checking every bone, part and key.
// A file may name a "base" skeleton whose bones, parts and animations it extends. Files in
// the folder NAME/ add animations to the rig ({"animations": {...}} only), so that scenes made
// apart keep their animations apart; a name defined twice by the rig is an error.
class SkeletonParser {
public:
    SkeletonParser(std::filesystem::path folder, std::vector<std::string>& chain);
    SkeletonData ParseFile(std::string_view name);  // throws SkeletonError

private:
    using json = nlohmann::json;
    [[noreturn]] void Fail(const std::string& where, const std::string& reason) const;
    void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& where) const;
    float Number(const json& v, const std::string& where, const char* key) const;
    Vector2 Pair(const json& v, const std::string& where, const char* key) const;
    std::string Text(const json& v, const std::string& where, const char* key) const;

    void ReadBone(const json& v, SkeletonData& data) const;
    PartData ReadPart(const json& v, const SkeletonData& data) const;
    json ReadDocument();
    void ReadAnimations(const json& animations, SkeletonData& data, std::vector<std::pair<std::string, std::string>>& own);
    AnimationData ReadAnimation(const std::string& name, const json& v, const SkeletonData& data) const;
    Timeline ReadTimeline(const json& v, const std::string& where, bool pair) const;

    std::filesystem::path folder_;
    std::vector<std::string>& chain_;
    std::string file_;
};

}  // namespace Vorlund::Engine
