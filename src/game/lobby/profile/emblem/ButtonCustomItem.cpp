/*
 * Binds the emblem editor's option buttons and paints the colour ones. Each Bind first calls its
 * base, so the button's own fields and the selection mark are bound along with the piece's images.
 * A colour option has two layouts, and the overload of Init that is called picks which one
 * appears.
 */
#include "game/lobby/profile/emblem/ButtonCustomItem.h"

namespace game {

REGISTER_COMPONENT(ButtonShape);
REGISTER_COMPONENT(ButtonShapeColor);
REGISTER_COMPONENT(ButtonBorderColor);
REGISTER_COMPONENT(ButtonIcon);

void ButtonCustomItem::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("imageSelected", imageSelected);
}

void ButtonShape::Bind(Binder& bind) {
    ButtonCustomItem::Bind(bind);
    bind.Field("spriteShape", spriteShape);
}

void ButtonShapeColor::Bind(Binder& bind) {
    ButtonCustomItem::Bind(bind);
    bind.Field("transformSingle", transformSingle);
    bind.Field("transformDouble", transformDouble);
    bind.Field("imageSingleColor", imageSingleColor);
    bind.Field("imageDoubleColor1", imageDoubleColor1);
    bind.Field("imageDoubleColor2", imageDoubleColor2);
}

void ButtonShapeColor::Init(const DecoSingleColor& fill) {
    // Only shows its own layout and never hides the other, so the template should start with both
    // hidden and an option should be given one kind of fill.
    transformSingle->Show();
    imageSingleColor->color = fill.Color;
}

void ButtonShapeColor::Init(const DecoDoubleColor& fill) {
    transformDouble->Show();
    imageDoubleColor1->color = fill.Color1;
    imageDoubleColor2->color = fill.Color2;
}

void ButtonBorderColor::Bind(Binder& bind) {
    ButtonCustomItem::Bind(bind);
    bind.Field("spriteBorder", spriteBorder);
}

void ButtonIcon::Bind(Binder& bind) {
    ButtonCustomItem::Bind(bind);
    bind.Field("spriteIcon", spriteIcon);
}

}  // namespace game
