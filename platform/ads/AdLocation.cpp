/*
 * Converts ad locations to names and back through one table, in which a location's numeric value
 * is its index.
 */
#include "platform/ads/AdLocation.h"

#include "engine/scene/Fields.h"
#include "foundation/text/EnumName.h"

namespace PellanArt {
namespace {

// The argument is the last enumerator; one added after it has to replace it here.
constexpr auto NAMES = Tarnex::EnumNames<AdLocation::unlock_level>();

} // namespace

std::string_view NameOf(AdLocation location) {
    return NAMES.at(static_cast<std::size_t>(location));
}

void ParseValue(std::string_view text, AdLocation& location) {
    location = static_cast<AdLocation>(Engine::IndexOfName(text, {NAMES.begin(), NAMES.end()}));
}

} // namespace PellanArt
