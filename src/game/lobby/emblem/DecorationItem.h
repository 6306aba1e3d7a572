// The pieces that emblems are made of, as content/tables/emblems.yaml lists them.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

struct DecorationItem {
    void Bind(Binder& bind) { bind.Field("Owned", Owned); }

    // Only owned pieces are offered in the emblem editor; any piece can be drawn.
    bool Owned = true;
};

// A fill, or an outline's colour.
struct DecoSingleColor : DecorationItem {
    void Bind(Binder& bind) {
        DecorationItem::Bind(bind);
        bind.Required("Color", Color);
    }

    engine::Color Color;
};

// A fill of two halves.
struct DecoDoubleColor : DecorationItem {
    void Bind(Binder& bind) {
        DecorationItem::Bind(bind);
        bind.Required("Color1", Color1);
        bind.Required("Color2", Color2);
    }

    Color Color1;
    Color Color2;
};

// An icon.
struct DecoSingleSprite : DecorationItem {
    void Bind(Binder& bind) {
        DecorationItem::Bind(bind);
        bind.Required("Sprite", Sprite);
    }

    engine::Sprite Sprite;
};

// A shape: its fill area, then its outline.
struct DecoDoubleSprite : DecorationItem {
    void Bind(Binder& bind) {
        DecorationItem::Bind(bind);
        bind.Required("Sprite1", Sprite1);
        bind.Required("Sprite2", Sprite2);
    }

    Sprite Sprite1;
    Sprite Sprite2;
};

}  // namespace game
