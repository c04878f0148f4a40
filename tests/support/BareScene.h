#pragma once

#include "engine/core/Resources.h"
#include "tools/playtest/driver/Driver.h"

// Options for a Driver that starts, not the game, but a scene of the two cameras and `objects` on the UI layer.
inline DriverOptions BareScene(std::string_view objects = "", DriverOptions options = {}) {
    Engine::Resources::Provide("Scenes/Bare.xml", fmt::format(R"(
        <Object name="Bare">
          <Object name="MainCamera"><Camera layer="Default" width="4.92" background="cream"/></Object>
          <Object name="Ui" layer="UI">
            <Object name="UiCamera"><Camera layer="UI" width="720" order="1"/></Object>
            {}
          </Object>
        </Object>)",
                                                              objects));
    options.firstScene = "Bare";
    return options;
}
