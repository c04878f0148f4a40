/*
 * Looks up an event's sent name in a table that ends at the last enumerator.
 */
#include "platform/trace/TraceEvent.h"

#include "foundation/text/EnumName.h"

namespace PellanArt {

std::string_view NameOf(TraceEvent event) {
    static constexpr auto NAMES = Tarnex::EnumNames<TraceEvent::unlock_new_level>();
    return NAMES.at(static_cast<std::size_t>(event));
}

} // namespace PellanArt
