#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

// A bone's pose relative to its parent: position, rotation in degrees, scale.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float length = 0;
    BonePose rest;
};

enum class PartShape { Line, Circle, Rect, Polygon };

// Something drawn on a bone. Points are in the bone's space: a line has two, a circle one
// (its centre), a rectangle its four corners, a polygon its outline.
struct PartData {
    std::string name;
    int bone = 0;
    PartShape shape = PartShape::Line;
    Color color;
    int order = 0;
    float width = 0;   // line thickness
    float radius = 0;  // circle
    std::vector<Vector2> points;
};

// Keys of one bone in one animation, as offsets from its rest pose: degrees added, position
// added, scale multiplied. An empty channel leaves that value alone.
struct BoneTimelines {
    int bone = 0;
    Timeline rotate, translate, scale;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
};

// A rig with its drawable parts and named animations, as loaded from one file.
struct SkeletonData {
    std::string name;
    std::string file;
    float defaultMix = 0;             // crossfade, in seconds, when one animation follows another
    std::vector<BoneData> bones;      // parents before children
    std::vector<PartData> parts;      // in draw order
    std::vector<AnimationData> animations;

    int FindBone(std::string_view boneName) const;  // -1 when there is none
    const AnimationData* FindAnimation(std::string_view animationName) const;
    std::size_t PointCount() const;  // points of all parts together
};

}  // namespace Vorlund::Engine
