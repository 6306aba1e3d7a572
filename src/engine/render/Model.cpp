/*
 * Loads the sculpture when content is bound and hands it to the view at each draw.
 */
#include "engine/render/Model.h"

#include "engine/content/Binder.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Sculpture.h"

namespace engine {

REGISTER_COMPONENT(Model);

void Model::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Field("side", side);
    // Portraits read this from the template itself.
    Vec3 portraitShift;
    bind.Field("portraitShift", portraitShift);
    Data parts;
    bind.Field("parts", parts);
    // Without `parts` there is nothing to load, and Draw skips a model that has no sculpture.
    if (parts) sculpture = Sculpture::Load(parts);
}

void Model::Draw(View& view, const Placement& placement) const {
    if (sculpture) view.AddSculpture(*sculpture, placement);
}

}  // namespace engine
