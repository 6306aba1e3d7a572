// The flat rectangle, centred on its object, on which NavAgents walk: `{with: NavSurface, floor: [40, 24]}`. A scene
// has one; without it nobody walks.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class NavAgent;
class NavObstacle;

class NavSurface : public Singleton<NavSurface> {
public:
    NavSurface();
    ~NavSurface() override;
    void Bind(Binder& bind) override;

    // Has the next navigation step put every hole exactly under its obstacle. Cheap: ask as often as you like.
    void Rebuild() { dirty = true; }
    // The floor's extent in the world's x and z. It is laid at the first step, and stays there.
    Rect Bounds() const;

    // Only the engine calls these.
    static void Add(NavAgent& agent);
    static void Add(NavObstacle& obstacle);
    void Advance();

private:
    struct Parts;

    void UpdateHoles();

    Vec2 floor{40, 24};
    // How far a walker's middle stays from an obstacle's edge.
    float clearance = 0.5f;
    bool dirty = false;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
