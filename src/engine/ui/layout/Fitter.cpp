/*
 * Measures a layout group or, without one, a text, and gives its object that size up to `maxSize`.
 * The signature decides when this runs again.
 */
#include "engine/ui/layout/Fitter.h"

#include <bit>

#include "engine/content/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

REGISTER_COMPONENT(Fitter);

void Fitter::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("fit", fit);
    bind.Field("maxSize", maxSize);
}

// The width comes first, because the height depends on it.
void Fitter::Arrange() {
    const Ref<LayoutGroup> group = object->Get<LayoutGroup>();
    if (!group && !text) return;
    if (fit != Fit::Height) {
        const float width = group ? group->PreferredSize().x : text->PreferredWidth();
        object->SetSize({std::min(width, maxSize.x), object->Size().y});
    }
    if (fit != Fit::Width) {
        // Measured after the new width is set: a grid without fixed columns may then hold fewer in
        // a row and need more height.
        const float height = group ? group->PreferredSize().y : text->PreferredHeight();
        object->SetSize({object->Size().x, std::min(height, maxSize.y)});
    }
}

void Fitter::OnBound() {
    text = object->Get<Text>();
}

uint64_t Fitter::Signature() const {
    if (!text) return Layout::Signature();
    // The base signature covers only sizes and children, so the text and its font size are mixed
    // in for a change to be noticed.
    return Mix(Mix(Layout::Signature(), std::hash<std::string>()(text->text)), std::bit_cast<uint32_t>(text->fontSize));
}

}  // namespace engine
