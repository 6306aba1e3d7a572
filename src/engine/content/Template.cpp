/*
 * Makes objects from a template file or from a node of content, both by way of one Assembly that
 * is created before its top object is handed back.
 */
#include "engine/content/Template.h"

#include "engine/content/Assembly.h"
#include "engine/content/Content.h"

namespace engine {
namespace {

Ref<Object> Build(const Blueprint& blueprint, Ref<Object> parent) {
    Assembly assembly(blueprint, parent);
    assembly.Create();
    return assembly.Top();
}

}  // namespace

const std::string& Template::Name() const {
    return Blueprint::Load(path).name;
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    return Build(Blueprint::Load(path), parent);
}

void Read(const Data& data, Template& value) {
    // Checked while reading, so a wrong path fails at the line that names it, not at the first
    // Instantiate.
    if (!Content::Exists(data.Text() + ".yaml")) data.Fail("unknown template '" + data.Text() + "'");
    value = Template(data.Text());
}

Ref<Object> Instantiate(const Data& node, Ref<Object> parent) {
    return Build(Blueprint::From(node), parent);
}

}  // namespace engine
