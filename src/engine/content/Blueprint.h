// A tree of objects as content describes it, with every template it uses worked in. docs/content.md gives the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Data.h"

namespace engine {

struct ComponentType;

struct Blueprint {
    // The file's tree, worked out once.
    static const Blueprint& Load(std::string_view path);
    static Blueprint From(const Data& node);
    static void ForgetAll();

    std::string name;
    std::vector<const ComponentType*> components;
    // A map of everything that the object and its components read.
    Data properties;
    std::vector<Blueprint> children;
    // The descendant that takes the children of whoever uses this as a template; empty for this node itself.
    std::string slot;
};

}  // namespace engine
