/*
 * Registers the component and binds its settings to content under the names of the members.
 * Nothing is drawn here: the renderer looks for this component on the object of each camera it
 * draws, and runs its pass only while `enabled` is true.
 */
#include "engine/render/GlitchCameraShader.h"

#include "engine/content/Binder.h"

namespace engine {

REGISTER_COMPONENT(GlitchCameraShader);

void GlitchCameraShader::Bind(Binder& bind) {
    bind.Field("enabled", enabled);
    bind.Field("GlitchInterval", GlitchInterval);
    bind.Field("GlitchRate", GlitchRate);
    bind.Field("HorizontalResolution", HorizontalResolution);
    bind.Field("VerticalResolution", VerticalResolution);
    bind.Field("WhiteNoiseIntensity", WhiteNoiseIntensity);
    bind.Field("WaveNoiseIntensity", WaveNoiseIntensity);
    bind.Field("RGBShiftIntensity", RGBShiftIntensity);
    bind.Field("GlitchTint", GlitchTint);
    bind.Field("EnableScanlineGlitch", EnableScanlineGlitch);
    bind.Field("EnableBlockGlitch", EnableBlockGlitch);
    bind.Field("EnableShakeGlitch", EnableShakeGlitch);
}

}  // namespace engine
