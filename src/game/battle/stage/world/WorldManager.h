// The battle's floor: the rectangle inside which units stay, and the navigation surface on which they walk. In a fight
// it keeps units from standing inside each other, where neither could be told apart nor its bar read.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class NavSurface;
}

namespace game {

class WorldManager : public Singleton<WorldManager> {
public:
    void Bind(Binder& bind) override;

    // The nearest point of the floor, at the same height.
    Vec3 GetWorldInsidePosition(Vec3 position) const;
    void BuildNavMesh();
    void MoveNextWorld() { ++currentWorldIndex; }
    // Of the world reached, or of the last one listed.
    Ref<Object> GetCurrentWorldTransform() const;
    Color GetMoveColor() const;

    // The lowest and the highest value of each axis.
    Vec2 SurfaceStartEndVectorX{0};
    Vec2 SurfaceStartEndVectorZ{0};
    // Rounds won so far. The scenery stays as it is.
    int currentWorldIndex = 0;

protected:
    void OnCreated() override;
    void Update() override;

private:
    Ref<NavSurface> NavigationSurface;
    std::vector<Ref<Object>> worldObjects;
    std::vector<Color> moveColor;
};

}  // namespace game
