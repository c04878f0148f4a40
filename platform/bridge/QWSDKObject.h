#pragma once

#include "engine/scene/Component.h"

namespace PellanArt {

// Receives every answer of the publisher's library, which addresses it by name, and routes it by its "action".
class QWSDKObject final : public Engine::Component {
public:
    using Handler = std::function<void(std::string_view jsonData)>;

    static constexpr std::string_view OBJECT_NAME = "QWSdkCallback";

    static QWSDKObject& Create();

    // Actions that begin with "ad_" go to the second, all others to the first.
    Handler onSDKCallback;
    Handler onAdCallback;

    void callback(std::string_view jsonData);

private:
    void OnMessage(std::string_view method, std::string_view text) override;
};

} // namespace PellanArt
