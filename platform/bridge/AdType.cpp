/*
 * Looks up an ad type's name in a compile-time table, indexed by the enumerator's value.
 */
#include "platform/bridge/AdType.h"

#include "foundation/text/EnumName.h"

namespace PellanArt {

std::string_view NameOf(AdType type) {
    static constexpr auto NAMES = Tarnex::EnumNames<AdType::RewardVideo>();
    return NAMES.at(static_cast<std::size_t>(type));
}

} // namespace PellanArt
