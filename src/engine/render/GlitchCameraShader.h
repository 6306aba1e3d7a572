// The post effect: while enabled, the picture of the Camera on its object tears and crackles like a bad signal.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class GlitchCameraShader : public Component {
public:
    void Bind(Binder& bind) override;

    bool enabled = true;
    // Bursts a second, and the share of them that happen.
    float GlitchInterval = 5;
    float GlitchRate = 0.9f;
    // The grain of the noise and the scan lines.
    float HorizontalResolution = 640;
    float VerticalResolution = 480;
    float WhiteNoiseIntensity = 1;
    float WaveNoiseIntensity = 1;
    float RGBShiftIntensity = 1;
    Color GlitchTint;
    bool EnableScanlineGlitch = true;
    bool EnableBlockGlitch = true;
    bool EnableShakeGlitch = true;
};

}  // namespace engine
