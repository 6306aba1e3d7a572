// What takes a tap on the screen, as a script sees and names it. Positions are window pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace launch {

struct Button {
    // All that are visible, bottom first.
    static std::vector<Button> All();
    // Those with that node name, action, type or text, in that order of preference. "parent/NAME" keeps the ones below
    // a node called parent, and "NAME#2" the second of those within reach.
    static std::vector<Button> Matching(std::string name);
    // The one that a tap on that name means. Throws, saying what is there instead, when none is within reach.
    static Button Named(const std::string& name);
    // Whether one of that name is within reach and enabled.
    static bool IsReady(const std::string& name);

    std::string Name() const { return handler->object->name; }
    std::vector<std::string> Actions() const;
    std::string Text() const;
    engine::Vec2 Centre() const;
    bool IsEnabled() const;
    bool IsReachable() const;

    engine::Ref<engine::Component> handler;
};

// Between a script's positions and the engine's, which count from the bottom; it is the same both ways.
engine::Vec2 FlipY(engine::Vec2 position);

}  // namespace launch
