/*
 * Draws an emblem by layering four images: two for the fill, one for the outline and one for the
 * icon. SetEmblem resolves the ids through the catalogue and passes the pieces to the setters,
 * which can also be called singly to change one part. Sprites and colours are separate, so a new
 * shape keeps the present colours.
 */
#include "game/lobby/emblem/EmblemItem.h"

#include "game/lobby/emblem/DecorationDataManager.h"

namespace game {

REGISTER_COMPONENT(EmblemItem);

void EmblemItem::Bind(Binder& bind) {
    bind.Field("imageInnerShape1", imageInnerShape1);
    bind.Field("imageInnerShape2", imageInnerShape2);
    bind.Field("imageBorder", imageBorder);
    bind.Field("imageIcon", imageIcon);
}

void EmblemItem::SetEmblem(const EmblemData& emblem) {
    const DecorationDataManager& catalogue = *DecorationDataManager::instance;
    SetSpriteShape(catalogue.GetDecoEmblemSpriteShape(emblem.EmblemShape));
    SetSpriteIcon(catalogue.GetDecoEmblemSpriteIcon(emblem.EmblemIcon));
    // Just the fill in use is looked up; the other id is ignored.
    if (emblem.IsEmblemSingleColor) {
        SetSingleColor(catalogue.GetDecoEmblemSingleColor(emblem.EmblemSingleColor));
    } else {
        SetDoubleColor(catalogue.GetEmblemDecoDoubleColor(emblem.EmblemDoubleColor));
    }
    SetBorderColor(catalogue.GetEmblemDecoBorderColor(emblem.EmblemBorderColor));
}

void EmblemItem::SetSpriteShape(const DecoDoubleSprite& shape) {
    imageInnerShape1->sprite = shape.Sprite1;
    // Both fill images take the same sprite, so the halves fit one outline and a change of fill
    // only has to change colours.
    imageInnerShape2->sprite = shape.Sprite1;
    imageBorder->sprite = shape.Sprite2;
}

void EmblemItem::SetSpriteIcon(const DecoSingleSprite& icon) {
    imageIcon->sprite = icon.Sprite;
}

void EmblemItem::SetSingleColor(const DecoSingleColor& fill) {
    imageInnerShape1->color = fill.Color;
    // Without this the second colour of an earlier double fill would stay visible over the single
    // one.
    imageInnerShape2->color = Color::Clear();
}

void EmblemItem::SetDoubleColor(const DecoDoubleColor& fill) {
    imageInnerShape1->color = fill.Color1;
    imageInnerShape2->color = fill.Color2;
}

void EmblemItem::SetBorderColor(const DecoSingleColor& border) {
    imageBorder->color = border.Color;
}

}  // namespace game
