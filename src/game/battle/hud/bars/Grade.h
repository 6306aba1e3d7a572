// The stars of one merge level, under a unit: large during placement, and small on its bar during a fight. The last
// icon of a bar stands for every higher level, and writes it in figures.
#pragma once

#include "engine/core/Visual.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Grade : public Component {
public:
    void Bind(Binder& bind) override;

    void SetUIStartWave() { Place(PositionOnStartWave, ScaleOnStartWave); }
    void SetUIEndWave() { Place(PositionOnEndWave, ScaleOnEndWave); }
    // An icon with figures also writes the level in them.
    void Enable(Color color, int level);
    void Disable() { object->Hide(); }

private:
    void Place(Vec3 position, float scale);

    Vec3 PositionOnStartWave{-1.127f, -0.608f, 0.3f};
    Vec3 PositionOnEndWave{0, -0.5f, 0.25f};
    float ScaleOnStartWave = 1;
    float ScaleOnEndWave = 2;
    Ref<Visual> spriteRendererLevel;
    // Most significant first.
    std::vector<Ref<SpriteRenderer>> figures;
};

}  // namespace game
