// The options of the emblem editor: each shows one piece of the catalogue, and can carry the mark of the chosen one.
#pragma once

#include "engine/ui/Image.h"
#include "game/app/ui/UIButton.h"
#include "game/lobby/emblem/DecorationItem.h"

namespace game {

// Gives the emblem editor's options a common base that holds the selection mark, with a derived
// button for each kind of piece. The editor creates a button from a template, calls the Init that
// matches the piece, and then switches the mark through the base class without knowing the kind.
// The buttons do not record which piece they stand for.
class ButtonCustomItem : public UIButton {
public:
    void Bind(Binder& bind) override;

    void SetSelected() { imageSelected->Show(); }
    void SetUnSelected() { imageSelected->Hide(); }

private:
    Ref<Object> imageSelected;
};

// Previews a shape by the first of its two sprites only.
class ButtonShape : public ButtonCustomItem {
public:
    void Bind(Binder& bind) override;
    void Init(const DecoDoubleSprite& shape) { spriteShape->sprite = shape.Sprite1; }

private:
    Ref<Image> spriteShape;
};

// Serves both fill catalogues; the type of the piece selects the overload.
class ButtonShapeColor : public ButtonCustomItem {
public:
    void Bind(Binder& bind) override;
    void Init(const DecoSingleColor& fill);
    void Init(const DecoDoubleColor& fill);

private:
    Ref<Object> transformSingle;
    Ref<Object> transformDouble;
    Ref<Image> imageSingleColor;
    Ref<Image> imageDoubleColor1;
    Ref<Image> imageDoubleColor2;
};

class ButtonBorderColor : public ButtonCustomItem {
public:
    void Bind(Binder& bind) override;
    void Init(const DecoSingleColor& border) { spriteBorder->color = border.Color; }

private:
    Ref<Image> spriteBorder;
};

class ButtonIcon : public ButtonCustomItem {
public:
    void Bind(Binder& bind) override;
    void Init(const DecoSingleSprite& icon) { spriteIcon->sprite = icon.Sprite; }

private:
    Ref<Image> spriteIcon;
};

}  // namespace game
