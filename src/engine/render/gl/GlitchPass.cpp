/*
 * Redraws a finished picture with noise, shifted bands and split colours. Draw packs the settings
 * of a GlitchCameraShader into four vectors, and the fragment shader works out the whole effect
 * from those and the clock. Nothing is kept between frames.
 */
#include "engine/render/gl/GlitchPass.h"

#include "engine/render/GlitchCameraShader.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

// Corners 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), a triangle that reaches past the target, so
// that uv runs from 0 to 1 across what is visible.
constexpr const char* VertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// A beat bursts when its noise is no more than the given share, and fades from full strength
// towards 0.3. Bands, wave, shake and colour shift follow the burst; grain and scan lines are
// there all the time.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform vec4 timing;    // beat, share of beats that burst, grain across, grain up
uniform vec4 strength;  // white noise, wave, colour shift
uniform vec4 switches;  // scan lines, blocks, shake
uniform vec4 tint;
in vec2 uv;
out vec4 result;
float Noise(vec2 at) {
    vec3 p = fract(at.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}
void main() {
    float beat = floor(timing.x);
    float flicker = floor(timing.x * 4.0);
    float burst = step(Noise(vec2(beat, 7)), timing.y) * (1.0 - fract(timing.x) * 0.7);
    vec2 grain = floor(uv * timing.zw);

    float block = Noise(vec2(floor(uv.y * 14.0), flicker));
    vec2 at = uv;
    at.x += burst * switches.y * step(0.75, block) * (block - 0.875) * 0.5;
    at.x += burst * strength.y * 0.004 * (abs(fract(uv.y * 9.0 + timing.x) - 0.5) * 4.0 - 1.0);
    at.y += burst * switches.z * (Noise(vec2(flicker, 3)) - 0.5) * 0.02;

    vec2 shift = vec2(burst * strength.z * 0.006, 0);
    vec3 color = vec3(texture(picture, at + shift).r, texture(picture, at - shift).gb);
    color += (Noise(grain + flicker * 17.0) - 0.5) * 0.14 * strength.x;
    color *= 1.0 - 0.14 * switches.x * mod(grain.y, 2.0);
    result = vec4(color * tint.rgb, 1);
})";

}  // namespace

GlitchPass::GlitchPass() : program(VertexShader, FragmentShader) {}

// GlitchInterval multiplies the time, so a larger value makes beats shorter. The wrap is at a
// whole number, so a beat's fraction runs on across it.
void GlitchPass::Draw(Gpu& gpu, const Target& picture, const GlitchCameraShader& glitch) const {
    // Wrapped, because the shader's floats would lose the fraction in a long sitting.
    const double beat = std::fmod(Time::Now(Timebase::Real) * glitch.GlitchInterval, 256.0);
    // Set writes to the program in use, so this comes first.
    program.Use();
    program.Set("timing", {beat, glitch.GlitchRate, glitch.HorizontalResolution, glitch.VerticalResolution});
    program.Set("strength", {glitch.WhiteNoiseIntensity, glitch.WaveNoiseIntensity, glitch.RGBShiftIntensity, 0});
    program.Set("switches", {glitch.EnableScanlineGlitch, glitch.EnableBlockGlitch, glitch.EnableShakeGlitch, 0});
    program.Set("tint", {glitch.GlitchTint.r, glitch.GlitchTint.g, glitch.GlitchTint.b, 1});
    gpu.DrawFullScreen(picture.Texture());
}

}  // namespace engine
