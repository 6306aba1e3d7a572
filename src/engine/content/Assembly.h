// Makes the objects and components of a blueprint and fills their fields. Until Create, none of them has heard of it,
// so broken content leaves nothing behind.
#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Component.h"

namespace engine {

class Assembly {
public:
    // Throws ContentError.
    Assembly(const Blueprint& blueprint, Ref<Object> parent);

    Ref<Object> Top() const { return parts.front().object; }
    void Create();

private:
    struct Part {
        const Blueprint* blueprint;
        Ref<Object> object;
        bool persistent = false;
    };

    void Make(const Blueprint& blueprint, Ref<Object> parent);
    void Fill(Part& part) const;

    std::vector<Part> parts;
    std::vector<Ref<Component>> components;
};

}  // namespace engine
