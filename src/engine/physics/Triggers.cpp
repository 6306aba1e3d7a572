/*
 * Sorts live colliders into named groups and works out, once a step, which of them each zone
 * touches. Step places them all first, has Sense compare each zone with the group it senses, and
 * only then sends the exits, enters and stays, in that order. Listeners thus run when the contacts
 * of all zones are settled. A contact is remembered with the other's spell and no longer counts
 * once that has changed.
 */
#include "engine/physics/Triggers.h"

#include "engine/physics/Shape.h"

namespace engine {
namespace {

Roster<Collider> colliders;
std::vector<std::string> groupNames;

int GroupId(const std::string& name) {
    const auto index = std::ranges::find(groupNames, name) - groupNames.begin();
    // An id is an index into the groups that Step builds. A sensed name gets one even if no
    // collider bears it, so its group is there but empty.
    if (index == std::ssize(groupNames)) groupNames.push_back(name);
    return static_cast<int>(index);
}

}  // namespace

// A collider as it stands in this step.
struct Triggers::Placed {
    // The upright box round its whole way.
    Vec3 min, max;
    Vec3 travel;
    Collider* collider;
    Shape shape;

    bool IsNear(const Placed& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

struct Triggers::Report {
    Ref<Collider> zone;
    int zoneSpell;
    Collider::Contact contact;
};

struct Triggers::Reports {
    std::vector<Report> exits, enters, stays;
};

void Triggers::Add(Collider& collider) {
    collider.groupId = GroupId(collider.group);
    collider.sensesId = GroupId(collider.senses);
    colliders.Add(collider);
}

Roster<Collider>& Triggers::Colliders() {
    return colliders;
}

void Triggers::Reset() {
    colliders = {};
    groupNames.clear();
}

// A glide counts only if nothing has put the mover elsewhere since.
Triggers::Placed Triggers::Place(Collider& collider) {
    // Taking the path out leaves an empty one behind, so that a glide counts in one step only.
    const Collider::Path path = std::exchange(collider.path, {});
    const Vec3 travel = path.mover && path.mover->Position() == path.to ? path.to - path.from : Vec3(0);
    const Shape shape = collider.WorldShape();
    const Vec3 start = shape.center - travel;
    const Vec3 extent = shape.Extent();
    return {glm::min(start, shape.center) - extent, glm::max(start, shape.center) + extent, travel, &collider, shape};
}

void Triggers::Step() {
    std::vector<std::vector<Placed>> groups(groupNames.size());
    // Indices and not pointers, since a group may move in memory as it grows.
    std::vector<std::pair<int, size_t>> zones;
    colliders.ForEach([&](Collider& collider) {
        if (!collider.IsLive()) return;
        std::vector<Placed>& group = groups[collider.groupId];
        if (collider.listener) zones.emplace_back(collider.groupId, group.size());
        group.push_back(Place(collider));
    });

    Reports reports;
    for (const auto& [group, index] : zones) {
        const Placed& zone = groups[group][index];
        Sense(zone, groups[zone.collider->sensesId], reports);
    }
    Send(reports.exits, &TriggerListener::OnTriggerExit);
    Send(reports.enters, &TriggerListener::OnTriggerEnter);
    Send(reports.stays, &TriggerListener::OnTriggerStay);
}

// Contacts are kept in order of entry; those of one step, in the order they were met on the way.
void Triggers::Sense(const Placed& placed, const std::vector<Placed>& candidates, Reports& reports) {
    Collider& zone = *placed.collider;
    std::vector<Collider::Contact>& contacts = zone.contacts;
    // Such a contact ends without an exit, and its collider, if still there, may enter anew in
    // this very step.
    std::erase_if(contacts, [](const auto& each) { return !each.other || each.other->spell != each.otherSpell; });

    // Shared by all calls, so Sense must not be entered again before it returns.
    static std::vector<const Collider*> staying;
    static std::vector<std::pair<float, Collider*>> entering;
    staying.clear();
    entering.clear();
    for (const Placed& candidate : candidates) {
        if (!placed.IsNear(candidate)) continue;
        Collider* other = candidate.collider;
        if (std::ranges::any_of(contacts, [other](const auto& each) { return each.other == other; })) {
            // A known contact is judged by where both stand now, a new one by the whole way of the
            // zone relative to the other. What flies right through in one step is therefore
            // reported as entering and staying in that step, and as leaving in the next.
            if (placed.shape.Overlaps(candidate.shape)) staying.push_back(other);
        } else if (const auto when = placed.shape.FirstTouch(placed.travel - candidate.travel, candidate.shape)) {
            if (zone.object->IsInside(*other->object)) continue;
            // Goes in behind equal times, so that ties keep the order of the candidates.
            entering.emplace(std::ranges::upper_bound(entering, *when, {}, &std::pair<float, Collider*>::first), *when,
                             other);
        }
    }

    std::erase_if(contacts, [&](const Collider::Contact& contact) {
        const bool left = std::ranges::find(staying, contact.other.Get()) == staying.end();
        // The report holds its own copy, as the contact itself is about to be erased.
        if (left) reports.exits.push_back({zone, zone.spell, contact});
        return left;
    });
    for (const auto& [when, other] : entering) {
        contacts.push_back({other, other->spell});
        reports.enters.push_back({zone, zone.spell, contacts.back()});
    }
    for (const Collider::Contact& contact : contacts) reports.stays.push_back({zone, zone.spell, contact});
}

void Triggers::Send(const std::vector<Report>& reports, void (TriggerListener::*tell)(Collider&)) {
    for (const Report& report : reports) {
        Collider* zone = report.zone.Get();
        Collider* other = report.contact.other.Get();
        // A listener told earlier in this step may have ended either collider or its spell.
        if (!zone || !other || zone->spell != report.zoneSpell || other->spell != report.contact.otherSpell) continue;
        Guard([&] { (zone->listener->*tell)(*other); });
    }
}

}  // namespace engine
