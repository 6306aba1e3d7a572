// Keyed changes of named nodes, with events: one state of an Animator.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/content/Data.h"
#include "engine/core/Math.h"

namespace engine {

enum class Property { Position, Rotation, Scale, Color, Alpha, Opacity, Active };

// One property of one node. All the clips of a controller share its list of these.
struct Channel {
    Data node;
    Property property;
};

struct Track {
    struct Key {
        float time;
        // Of the way here from the key before.
        Ease ease;
        Vec4 value;
    };

    Vec4 Sample(float time) const;

    size_t channel = 0;
    std::vector<Key> keys;
};

struct Clip {
    struct Event {
        float time;
        Data actions;
    };

    // Adds the channels that it is the first to use. Throws ContentError.
    Clip(std::string name, const Data& data, float defaultFade, std::vector<Channel>& channels);

    std::string name;
    float length = 0;
    bool loop = false;
    float fade = 0;
    float speed = 1;
    // Empty for a fixed speed.
    std::string speedParameter;
    Data next;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Event> events;
};

}  // namespace engine
