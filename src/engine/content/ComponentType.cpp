/*
 * Keeps the registered component types by name and refuses a second one of the same name.
 */
#include "engine/content/ComponentType.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// Made at first use, because static initializers in other source files register types in no fixed
// order.
std::map<std::string_view, ComponentType>& Types() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

bool ComponentType::Add(ComponentType type) {
    if (Types().emplace(type.name, type).second) return true;
    throw std::logic_error("two components are named " + std::string(type.name));
}

}  // namespace engine
