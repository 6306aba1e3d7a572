// Draws a picture as a GlitchCameraShader spoils it.
#pragma once

#include "engine/render/gl/Program.h"

namespace engine {

class GlitchCameraShader;
class Gpu;
class Target;

class GlitchPass {
public:
    GlitchPass();

    void Draw(Gpu& gpu, const Target& picture, const GlitchCameraShader& glitch) const;

private:
    Program program;
};

}  // namespace engine
