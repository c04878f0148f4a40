/*
 * Takes the library's messages, parses each one just to read its action, and hands the unchanged
 * text to one of two handlers.
 */
#include "platform/bridge/QWSDKObject.h"

#include "engine/core/Log.h"
#include "platform/bridge/LibraryAnswer.h"
#include "platform/bridge/PersistentObject.h"

#include <fmt/core.h>

namespace PellanArt {

QWSDKObject& QWSDKObject::Create() {
    return CreatePersistent<QWSDKObject>(OBJECT_NAME);
}

void QWSDKObject::callback(std::string_view jsonData) {
    Engine::Log::Info(fmt::format("--- get sdk callback: {}", jsonData));
    const std::optional<LibraryAnswer> answer = LibraryAnswer::Parse(jsonData);
    // A text that cannot be parsed, or has no action, goes nowhere. "ad_over" goes to
    // onAdCallback, and "over" would go to onSDKCallback.
    if (answer && !answer->action.empty())
        Engine::Call(answer->action.starts_with("ad_") ? onAdCallback : onSDKCallback, jsonData);
}

void QWSDKObject::OnMessage(std::string_view method, std::string_view text) {
    if (method == "callback")
        callback(text);
}

} // namespace PellanArt
