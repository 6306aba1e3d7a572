/*
 * Keeps the list of shown canvases, fits the outermost ones to the window and puts them in drawing
 * order. A hook in the input phase refits them when the window's size has changed; being bound,
 * shown or given a new reference also fits a canvas. Positions in the shared space count from the
 * window's middle, in units of the standard reference.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Binder.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// In the order in which they were shown.
std::vector<Ref<Canvas>> shownCanvases;
Int2 fittedTo{0};

// At least one pixel each way, so that no scale becomes zero and is divided by.
Vec2 WindowSize() {
    return glm::max(Vec2(Screen::Size()), 1.0f);
}

// The smaller ratio lets the whole reference fit: 800 x 600 in a window of 1600 x 900 gives 1.5.
float ScaleThatFits(Vec2 reference) {
    const Vec2 ratio = WindowSize() / reference;
    return std::min(ratio.x, ratio.y);
}

// One disabled canvas switches off all those nested in it.
bool IsSwitchedOn(Ref<Canvas> canvas) {
    for (; canvas; canvas = canvas->object->Parent()->GetInParents<Canvas>()) {
        if (!canvas->enabled) return false;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void FitCanvases() {
    if (std::exchange(fittedTo, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : shownCanvases) {
        if (canvas) canvas->FitWindow();
    }
}

static const PhaseHook fitting(Phase::Input, FitCanvases);

void Canvas::Bind(Binder& bind) {
    bind.Field("canvasEnabled", enabled);
    bind.Field("sortOrder", sortOrder);
    bind.Field("behindWorld", behindWorld);
    bind.Field("opaque", opaque);
}

float Canvas::PixelsPerUnit() {
    return ScaleThatFits(StandardReference);
}

Vec3 Canvas::FromWindow(Vec2 pixel) {
    return Vec3((pixel - WindowSize() * 0.5f) / PixelsPerUnit(), 0);
}

Vec2 Canvas::ToWindow(Vec3 position) {
    return Vec2(position) * PixelsPerUnit() + WindowSize() * 0.5f;
}

std::vector<Ref<Canvas>> Canvas::Stack() {
    std::vector<Ref<Canvas>> stack;
    for (const Ref<Canvas>& canvas : shownCanvases) {
        if (canvas && canvas->SortsItself() && IsSwitchedOn(canvas)) stack.push_back(canvas);
    }
    std::ranges::stable_sort(stack, {}, [](const Ref<Canvas>& canvas) {
        // False sorts first, so canvases behind the world lead. Ties keep the order of showing.
        return std::pair(!canvas->behindWorld, canvas->sortOrder.value_or(0));
    });
    return stack;
}

std::vector<Ref<Canvas>> Canvas::Uncovered() {
    std::vector<Ref<Canvas>> uncovered;
    for (const Ref<Canvas>& canvas : Stack()) {
        // If the second of three covers, the second and third remain.
        if (canvas->Covers()) uncovered.clear();
        uncovered.push_back(canvas);
    }
    return uncovered;
}

void Canvas::SetReferenceResolution(Vec2 size) {
    referenceResolution = size;
    FitWindow();
}

void Canvas::BringToFront() {
    // A canvas that is not shown is not added. Being last decides only among equals in the sort.
    if (std::erase(shownCanvases, Ref(this))) shownCanvases.emplace_back(this);
}

bool Canvas::IsRoot() const {
    return !object->Parent()->GetInParents<Canvas>();
}

void Canvas::OnBound() {
    if (object->layer.empty()) object->layer = Camera::CanvasLayer;
    FitWindow();
}

void Canvas::OnShown() {
    shownCanvases.emplace_back(this);
    FitWindow();
}

void Canvas::OnHidden() {
    std::erase(shownCanvases, Ref(this));
}

void Canvas::FitWindow() {
    if (!IsRoot()) return;
    const float scale = ScaleThatFits(referenceResolution);
    object->SetPivot(Vec2(0.5f));
    // The size is in the canvas's own units, 1067 x 600 in the example above, and the local scale
    // turns these into shared units.
    object->SetSize(WindowSize() / scale);
    object->SetLocalScale(scale / PixelsPerUnit());
    object->SetPosition(Vec3(0));
}

}  // namespace engine
