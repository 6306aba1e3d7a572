#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchCameraShader.h"
#include "engine/render/Painter.h"
#include "engine/render/Portrait.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlitchPass.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

const Target& Fit(std::optional<Target>& target, Int2 size, bool multisampled) {
    if (!target || target->size != size || target->multisampled != multisampled) target.emplace(size, multisampled);
    return *target;
}

void PaintCanvases(Gpu& gpu, void (*paint)(Painter&)) {
    Painter painter(gpu, gpu.CurrentTarget().size);
    if (paint) Guard([&] { paint(painter); });
    gpu.Flush();
}

}  // namespace

struct Renderer::Targets {
    std::optional<Target> frame;
    // The frame without its samples, which neither a shader nor every window can take.
    std::optional<Target> plain;
    std::optional<GlitchPass> glitch;

    const Target& PlainCopy() {
        Fit(plain, frame->size, false);
        frame->CopyTo(*plain);
        return *plain;
    }
};

#ifdef __GLIBC__
// With a heap for each thread, every one of them would keep the room of the largest drawing it has rasterised. This
// must be said before the first thread starts.
[[maybe_unused]] static const int oneHeap = mallopt(M_ARENA_MAX, 1);
#endif

Renderer::Renderer() : gpu(std::make_unique<Gpu>()), targets(std::make_unique<Targets>()) {
#ifdef __GLIBC__
    // A frame's vertices take megabytes. Handing them back to the system each frame costs a fifth of the drawing time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

Renderer::~Renderer() = default;

void Renderer::Draw(Int2 size) {
    const bool multisampled = !Gpu::IsSoftware();
    // By the second frame the splash is up, and nobody waits.
    if (++framesDrawn == 2) RehearsePortrait(*gpu);
    DrawFrame(size, multisampled, false);
    (multisampled ? targets->PlainCopy() : *targets->frame).CopyToWindow();
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return gpu->drawCalls;
}

Bitmap Renderer::Screenshot(Int2 size) {
    DrawFrame(size, true, true);
    return LastFrame();
}

Bitmap Renderer::LastFrame() const {
    return targets->frame->Read();
}

std::optional<Rect> Renderer::Outline(const Object& top, Int2 size) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    gpu->budget = FrameBudget(true);
    View view(*gpu, camera->WorldToPixels(size), {Vec2(0), Vec2(size)});
    view.Gather(top, *camera);
    return view.Drawn();
}

void Renderer::DrawFrame(Int2 size, bool multisampled, bool complete) {
    size = glm::max(size, 1);
    gpu->drawCalls = 0;
    gpu->atlas.BeginFrame();
    gpu->budget = FrameBudget(complete);
    gpu->SetTarget(Fit(targets->frame, size, multisampled));
    gpu->patches.BeginFrame();
    gpu->atlas.HoldUploads(!complete);
    gpu->Clear(Color::Black());
    PaintCanvases(*gpu, paintBackground);

    const bool covered = isWorldCovered && isWorldCovered();
    for (const Ref<Camera>& camera : covered ? std::vector<Ref<Camera>>() : Camera::All()) {
        const Rect pixels{camera->viewport.min * Vec2(size), camera->viewport.max * Vec2(size)};
        View view(*gpu, camera->WorldToPixels(size), pixels);
        view.Gather(World::Root(), *camera);
        view.Draw(camera->background);

        if (const auto glitch = camera->object->Get<GlitchCameraShader>(); glitch && glitch->enabled) {
            if (!targets->glitch) targets->glitch.emplace();
            const Target& picture = targets->PlainCopy();
            gpu->SetTarget(*targets->frame);
            targets->glitch->Draw(*gpu, picture, *glitch);
        }
    }
    PaintCanvases(*gpu, paintOverlay);
    gpu->atlas.HoldUploads(false);
}

}  // namespace engine
