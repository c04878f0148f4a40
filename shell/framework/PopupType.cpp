/*
 * Turns a popup type into its name, with none kept out of the table lookup because it is -1.
 */
#include "shell/framework/PopupType.h"

#include "foundation/text/EnumName.h"

std::string_view Tarnex::NameOf(PopupType type) {
    static constexpr auto NAMES = EnumNames<PopupType::adLoadingFail>();
    return type == PopupType::none ? "none" : NAMES.at(static_cast<std::size_t>(type));
}
