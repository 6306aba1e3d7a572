// The component classes that content may name after `with`. A class joins with REGISTER_COMPONENT in its source file.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

struct ComponentType {
    static const ComponentType* Find(std::string_view name);

    template <class T>
    static bool Register(std::string_view name) {
        return Add({name, [] { return std::unique_ptr<Component>(new T); },
                    [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
    }

    // Also true for the class itself.
    bool DerivesFrom(const ComponentType& base) const { return base.matches(*make()); }

    std::string_view name;
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component&);

private:
    static bool Add(ComponentType type);
};

}  // namespace engine

#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = ::engine::ComponentType::Register<Class>(#Class)
