// The top of a tree of widgets. One with no canvas above it covers the window, scaled so that its whole reference size
// fits. All widgets share one space, whose origin is the middle of the window and whose unit does not depend on the
// window's size, so positions can be copied from one canvas to another.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 StandardReference{2218, 1025};

    void Bind(Binder& bind) override;

    // Window pixels, from the bottom left, to a widget's Position() and back.
    static Vec3 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec3 position);
    static float PixelsPerUnit();

    // The canvases that are drawn by themselves and not as part of the one above, bottom first.
    static std::vector<Ref<Canvas>> Stack();
    // Those of the stack that no opaque one hides.
    static std::vector<Ref<Canvas>> Uncovered();

    void SetReferenceResolution(Vec2 size);
    // Puts it over the others of its order, as showing it does.
    void BringToFront();
    bool IsRoot() const;
    bool Covers() const { return opaque && object->opacity >= 1; }
    bool SortsItself() const { return sortOrder || IsRoot(); }

    // Off, nothing below it is drawn or touched, though its objects stay shown and go on working.
    bool enabled = true;
    // Higher lies on top. A nested canvas without one is drawn in its place in the tree.
    std::optional<int> sortOrder;
    // Drawn before the world, as a backdrop.
    bool behindWorld = false;
    // It covers the whole window, so what lies below it need not be drawn.
    bool opaque = false;

protected:
    void OnBound() override;
    void OnShown() override;
    void OnHidden() override;

private:
    friend void FitCanvases();
    void FitWindow();

    Vec2 referenceResolution = StandardReference;
};

}  // namespace engine
