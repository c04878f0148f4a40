/*
 * Turns a resource path into objects, by way of its ObjectPlan.
 */
#include "engine/scene/Template.h"

#include "engine/core/Resources.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

bool Template::Exists() const {
    return Resources::Exists(path + ".xml");
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return TreeBuilder::Build(ObjectPlan::Of(path), parent);
}

void ParseValue(std::string_view text, Template& value) {
    value = Template(std::string(text));
    // Empty text passes and leaves an empty path; a missing file fails here, before Instantiate.
    if (!text.empty() && !value.Exists())
        throw Error("no template \"{}\"", text);
}

} // namespace Engine
