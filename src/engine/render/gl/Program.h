// A linked pair of shaders.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Program {
public:
    // The sources come without a version line. Throws when they do not compile.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    // It must be in use.
    void Set(const char* uniform, Vec4 value) const;

private:
    unsigned id;
};

}  // namespace engine
