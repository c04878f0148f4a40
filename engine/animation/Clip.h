#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/WrapMode.h"

#include <string>
#include <vector>

namespace Engine {

// A named piece of keyframe animation, shared by every object that plays it.
struct Clip {
    enum Property { X, Y, Rz, Scale, Sx, Sy, Opacity, PROPERTY_COUNT };

    struct Key {
        float time = 0;
        float value = 0;
    };

    struct Track {
        std::string target = ".";
        Property property = X;
        Ease ease = Ease::inOutSine;
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    std::string name;
    WrapMode wrapMode = WrapMode::once;
    float length = 0;
    std::vector<Track> tracks;

    // The clips of a clip file, read once. Throws Error.
    static const std::vector<Clip>& Load(const std::string& path);
};

void ParseValue(std::string_view text, Clip::Key& key);

} // namespace Engine
