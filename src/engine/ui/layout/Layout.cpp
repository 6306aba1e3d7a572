/*
 * Keeps a list of the shown layouts and, in the layout phase, runs those whose input changed,
 * until a pass changes nothing or the passes run out. The input is summed up in a signature and a
 * list of children, both stored after arranging and compared before doing so again. Rebuild does
 * the same for one object and those below it, without the list.
 */
#include "engine/ui/layout/Layout.h"

#include <bit>

#include "engine/content/Binder.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// One layout's result can be another's input, in either direction; deeper chains finish in the next step.
constexpr int MaxPasses = 5;

std::vector<Ref<Layout>> shownLayouts;

}  // namespace

// Inner layouts come later in the list and so go first.
void SettleLayouts(const std::vector<Ref<Layout>>& layouts) {
    bool changed = true;
    for (int pass = 0; changed && pass < MaxPasses; ++pass) {
        changed = false;
        for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
            if (*layout) changed |= (*layout)->ArrangeIfChanged();
        }
    }
}

static const PhaseHook settling(Phase::Layout, [] { SettleLayouts(shownLayouts); });

void Layout::Bind(Binder& bind) {
    bind.Field("layoutEnabled", enabled);
}

void Layout::Rebuild(Ref<Object> object) {
    const auto layouts = object->GetAllInChildren<Layout>();
    // Forgets the last result, so that enabled layouts run even if nothing changed.
    for (const Ref<Layout>& layout : layouts) layout->arranged = 0;
    SettleLayouts(layouts);
}

void Layout::OnShown() {
    shownLayouts.emplace_back(this);
}

void Layout::OnHidden() {
    std::erase(shownLayouts, Ref(this));
}

uint64_t Layout::Mix(uint64_t signature, uint64_t value) {
    return (std::rotl(signature, 23) ^ value) * 0x9e3779b97f4a7c15 + 1;
}

uint64_t Layout::Signature() const {
    uint64_t signature = Mix(1, std::bit_cast<uint64_t>(object->Size()));
    for (int i = 0; i < object->ChildCount(); ++i) {
        const Object& child = *object->Child(i);
        signature = Mix(Mix(signature, child.IsActive()), std::bit_cast<uint64_t>(child.SizeDelta()));
    }
    return signature;
}

bool Layout::HasSameChildren() const {
    if (std::ssize(arrangedChildren) != object->ChildCount()) return false;
    for (int i = 0; i < object->ChildCount(); ++i) {
        // Catches a swap too: two children of equal size that change places leave the signature as
        // it was.
        if (arrangedChildren[i] != object->Child(i)) return false;
    }
    return true;
}

bool Layout::ArrangeIfChanged() {
    // Lets the layout run again once it is enabled, even if nothing changed meanwhile.
    if (!enabled) arranged = 0;
    if (!enabled || (arranged == Signature() && HasSameChildren())) return false;
    Arrange();
    // Taken afresh, because Arrange may itself have resized the object or its children; the
    // earlier value would make it run again in the next pass.
    arranged = Signature();
    arrangedChildren = object->Children();
    return true;
}

}  // namespace engine
