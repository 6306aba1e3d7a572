// A list of parts as content gives it (docs/art.md), shared by every Model that shows it. Its meshes are made when they
// are first drawn.
#pragma once

#include <memory>
#include <optional>

#include "engine/content/Data.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

class Sculpture {
public:
    // Throws ContentError.
    static std::shared_ptr<Sculpture> Load(const Data& parts);
    explicit Sculpture(Data parts);

    // For the battlefield, and for a close look.
    const Mesh& Coarse();
    const Mesh& Fine();
    // Null until that one has been asked for.
    const Mesh* Made(bool wantsFine) const;

private:
    Data parts;
    std::optional<Mesh> coarse;
    std::optional<Mesh> fine;
};

// What `at`, `rotate` and `scale` say.
Mat4 ReadPlace(const Data& map);

}  // namespace engine
