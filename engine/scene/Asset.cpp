/*
 * Fills a settings object from its resource through the list that its own DeclareFields gives, so
 * only listed members can change.
 */
#include "engine/scene/Asset.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/XmlFile.h"

namespace Engine {

bool Asset::Load(std::string_view path) {
    if (!Resources::Exists(fmt::format("{}.xml", path)))
        return false;
    Fields fields;
    DeclareFields(fields);
    XmlElement::Load(path).ReadInto(fields);
    return true;
}

} // namespace Engine
