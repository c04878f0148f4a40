/*
 * Turns an event into its name through a compile-time table indexed by the enumerator's value.
 */
#include "foundation/events/GameEventType.h"

#include "foundation/text/EnumName.h"

namespace Tarnex {

std::string_view NameOf(GameEventType type) {
    static constexpr auto NAMES = EnumNames<GameEventType::ReqCheatClear>();
    return NAMES.at(static_cast<std::size_t>(type));
}

} // namespace Tarnex
