// Draws anybody's emblem: a filled shape, its outline and an icon. Content makes one with templates/emblem.
#pragma once

#include "engine/ui/Image.h"
#include "game/lobby/emblem/DecorationItem.h"

namespace game {

class EmblemData;

class EmblemItem : public Component {
public:
    void Bind(Binder& bind) override;

    void SetEmblem(const EmblemData& emblem);

    void SetSpriteShape(const DecoDoubleSprite& shape);
    void SetSpriteIcon(const DecoSingleSprite& icon);
    void SetSingleColor(const DecoSingleColor& fill);
    void SetDoubleColor(const DecoDoubleColor& fill);
    void SetBorderColor(const DecoSingleColor& border);

private:
    Ref<Image> imageInnerShape1;
    // The half of the shape that takes a fill's second colour.
    Ref<Image> imageInnerShape2;
    Ref<Image> imageBorder;
    Ref<Image> imageIcon;
};

}  // namespace game
