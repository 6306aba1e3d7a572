// Sizes its object to what the object's layout group or text needs.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

class Text;

class Fitter : public Layout {
public:
    enum class Fit { Width, Height, Both };

    void Bind(Binder& bind) override;

    Fit fit = Fit::Both;
    // It grows no larger; a text then wraps or shrinks.
    Vec2 maxSize{1e6f};

private:
    void OnBound() override;
    void Arrange() override;
    uint64_t Signature() const override;

    Ref<Text> text;
};

}  // namespace engine
