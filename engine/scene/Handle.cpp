/*
 * Throws on behalf of the Handle template, whose header thus needs no Error.h.
 */
#include "engine/scene/Handle.h"

#include "engine/core/Error.h"

namespace Engine {

void ThrowEmptyHandle(std::string_view typeName) {
    throw Error("used an empty handle to a {}", typeName);
}

} // namespace Engine
