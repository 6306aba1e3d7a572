// The objects that a VirtualCamera keeps in view. Destroyed, hidden and far-away members do not count.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class TargetGroup : public Component {
public:
    void Bind(Binder& bind) override;

    // Adding a member twice changes nothing.
    void Add(Ref<Object> member);
    // Of the members that count.
    std::vector<Vec3> Positions() const;

    // How far from this object a member may be.
    float reach = 100;

private:
    std::vector<Ref<Object>> members;
};

}  // namespace engine
