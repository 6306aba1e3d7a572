// The closed box with which an opening begins. It drops in and waits; a tap makes it shake and burst, and a second tap
// cuts that short. A picture with no clips of its own just appears, and opens at once.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

struct SOItem;

class RewardBox : public Component {
public:
    void Bind(Binder& bind) override;

    void SetItem(const SOItem& item);
    void InitBox();

private:
    void BoxAnimationIdle();
    void Open();
    void Finish();
    // Null for a still picture.
    Ref<Animator> Chest() const;

    Ref<Object> targetTransformItemImage;
    Ref<Text> textPBoxName;
    Ref<Image> img_bgColorGlow;
    Ref<Text> tmp_tapToOpen;
    Color color_glow_normal;
    // The scale at the far end of the idle pulse.
    float X = 1.78f;
    float Y = 1.82f;
    // Called once, when the box is open.
    Actions opened;

    bool bursting = false;
};

}  // namespace game
