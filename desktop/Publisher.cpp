#include "desktop/Publisher.h"

#include "desktop/SystemCard.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Desktop {
namespace {

namespace Bridge = Engine::Bridge;

std::vector<std::string> AsTexts(const Bridge::Arguments& arguments) {
    std::vector<std::string> texts;
    for (const Bridge::Value& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        texts.push_back(number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    return texts;
}

} // namespace

void Publisher::Install(const std::shared_ptr<Publisher>& publisher) {
    const auto classWith = [&publisher](std::initializer_list<std::string> methods) {
        auto object = std::make_shared<Bridge::Object>();
        for (const std::string& method : methods) {
            object->methods[method] = [publisher, method](const Bridge::Arguments& arguments) {
                const std::vector<std::string> texts = AsTexts(arguments);
                publisher->OnCall(method, texts);
                if (method == "showAd") {
                    const auto request = nlohmann::json::parse(texts.at(0));
                    publisher->PlayVideo({request.value("ad_id", ""), request.value("ad_type", "")});
                }
                return Bridge::Value();
            };
        }
        return object;
    };
    Bridge::RegisterClass("com.vaskor.android.qwcore.QWSdk", classWith({"onEvent", "onUMEvent", "reportLevel"}));
    Bridge::RegisterClass("com.vaskor.android.qwcore.QWAdSdk",
                          classWith({"showAd", "onGameWindowShow", "onGameWindowClose", "onGameLoadOver"}));
}

void Publisher::Answer(const Ad& ad, std::string_view action) {
    nlohmann::json details{{"ad_id", ad.id}};
    if (!ad.type.empty())
        details["ad_type"] = ad.type;
    const nlohmann::json answer{{"action", action}, {"jsonData", details}};
    Bridge::SendMessage("QWSdkCallback", "callback", answer.dump());
}

void Publisher::OnCall(const std::string& method, const std::vector<std::string>& arguments) {
    Engine::Log::Info(fmt::format("[Publisher] {}({})", method, fmt::join(arguments, ", ")));
}

void Publisher::PlayVideo(const Ad& ad) {
    SystemCard::ShowFor(VIDEO_SECONDS, "desktop.video");
    Answer(ad, "ad_play");
    Engine::StartTask(Engine::After(Engine::RealSeconds(VIDEO_SECONDS), [ad] { Answer(ad, "ad_over"); }));
}

} // namespace Desktop
