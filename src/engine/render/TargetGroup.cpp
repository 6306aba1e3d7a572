/*
 * Keeps a list of objects and reports the positions of those that are shown and within reach of
 * its own object.
 */
#include "engine/render/TargetGroup.h"

#include "engine/content/Binder.h"

namespace engine {

REGISTER_COMPONENT(TargetGroup);

void TargetGroup::Bind(Binder& bind) {
    bind.Field("reach", reach);
}

void TargetGroup::Add(Ref<Object> member) {
    // Clears out empty references along with an earlier entry for the same member, which moves to
    // the end.
    std::erase_if(members, [&](const Ref<Object>& each) { return !each || each == member; });
    members.push_back(member);
}

std::vector<Vec3> TargetGroup::Positions() const {
    std::vector<Vec3> positions;
    for (const Ref<Object>& member : members) {
        if (!member || !member->IsShown()) continue;
        if (glm::distance(member->Position(), object->Position()) <= reach) positions.push_back(member->Position());
    }
    return positions;
}

}  // namespace engine
