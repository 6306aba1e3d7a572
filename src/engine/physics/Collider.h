// A shape that zones notice and rays hit; nothing is ever pushed. It follows its object's place and scale.
//
// A collider with a TriggerListener on its object is a zone. A zone reports the colliders whose `group` is the one it
// `senses`, except those on its own object or above it. By default zones sense all that are not zones:
//
//     {with: CapsuleCollider, radius: 0.8, height: 2, center: [0, 1, 0]}
//     {with: [SphereCollider, HitZone], radius: 2}
//     {with: [BoxCollider, Holder], box: [1, 1, 1], group: Holder, senses: Holder}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Collider;
struct Shape;

// A second base for a component that wants to hear of its object's collider. Each trigger step reports all exits, then
// all enters, then all stays (one for everything inside, newcomers included).
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~TriggerListener() = default;
};

class Collider : public Component {
public:
    void Bind(Binder& bind) override;

    bool Enabled() const { return enabled; }
    // Switching on inside an overlap sends enter. Switching off, hiding or destroying sends nothing, not even what was
    // already on its way.
    void SetEnabled(bool value);

    const std::string& Group() const { return group; }
    virtual Shape WorldShape() const = 0;

    Vec3 center{0};

protected:
    void OnBound() override;
    void OnHidden() override;

private:
    friend class Glide;
    friend class Triggers;

    struct Contact {
        Ref<Collider> other;
        int otherSpell;
    };
    // How an object at or above this one has glided since the last trigger step.
    struct Path {
        Ref<Object> mover;
        Vec3 from{0};
        Vec3 to{0};
    };

    bool IsLive() const { return enabled && object->IsShown(); }
    void Forget();

    bool enabled = true;
    std::string group;
    std::string senses = "Body";
    int groupId = 0;
    int sensesId = 0;
    TriggerListener* listener = nullptr;
    // Counts the times it went off, so that contacts from before are known to be stale.
    int spell = 0;
    std::vector<Contact> contacts;
    Path path;
};

class SphereCollider : public Collider {
public:
    void Bind(Binder& bind) override;
    Shape WorldShape() const override;

    float radius = 0.5f;
};

// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Bind(Binder& bind) override;
    Shape WorldShape() const override;

    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    void Bind(Binder& bind) override;
    Shape WorldShape() const override;

    // The lengths of its sides.
    Vec3 box{1};
};

}  // namespace engine
