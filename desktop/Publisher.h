#pragma once

#include "engine/host/Bridge.h"

namespace Desktop {

// Stands in for the publisher's ad and analytics library. A video is a card that stays for a moment, the banner is
// left blank, and events go to the log and nowhere else.
class Publisher {
public:
    // Makes `publisher` answer to the library's two classes on the bridge.
    static void Install(const std::shared_ptr<Publisher>& publisher);

    virtual ~Publisher() = default;

protected:
    struct Ad {
        std::string id;
        std::string type;
    };

    static constexpr float VIDEO_SECONDS = 1;

    // Sends the game `action`, such as "ad_over", about that ad. An ad without a type is sent without one.
    static void Answer(const Ad& ad, std::string_view action);

    // Every call from the game, with its arguments as texts.
    virtual void OnCall(const std::string& method, const std::vector<std::string>& arguments);
    virtual void PlayVideo(const Ad& ad);
};

} // namespace Desktop
