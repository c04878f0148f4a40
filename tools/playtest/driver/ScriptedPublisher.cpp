/*
 * Records what the game asks of the publisher and plays out one of several video endings. OnCall
 * lets the desktop's publisher do its work and then adds to `calls`, which CallsOf and Events
 * search. PlayVideo picks its course from `video` at the moment a video is asked for, and Later
 * sends the delayed answers.
 */
#include "tools/playtest/driver/ScriptedPublisher.h"

#include "desktop/SystemCard.h"
#include "engine/scene/Routine.h"

namespace {

void Later(float realSeconds, Action action) {
    Engine::StartTask(Engine::After(Engine::RealSeconds(realSeconds), std::move(action)));
}

} // namespace

std::vector<std::vector<std::string>> ScriptedPublisher::CallsOf(std::string_view method) const {
    std::vector<std::vector<std::string>> matches;
    for (const Call& call : calls) {
        if (call.method == method)
            matches.push_back(call.arguments);
    }
    return matches;
}

// An event is an "onUMEvent" call with its name first and its data second; `at` throws if a
// matching call is shorter than that.
std::vector<std::string> ScriptedPublisher::Events(std::string_view name) const {
    std::vector<std::string> data;
    for (const std::vector<std::string>& arguments : CallsOf("onUMEvent")) {
        if (arguments.at(0) == name)
            data.push_back(arguments.at(1));
    }
    return data;
}

void ScriptedPublisher::OnCall(const std::string& method, const std::vector<std::string>& arguments) {
    Publisher::OnCall(method, arguments);
    // Recorded after the base class has handled it, so a call that throws there leaves no record.
    calls.push_back({method, arguments});
}

void ScriptedPublisher::ShowCard(const Ad& ad) {
    Desktop::SystemCard::ShowFor(VIDEO_SECONDS, "desktop.video");
    Answer(ad, "ad_play");
}

void ScriptedPublisher::PlayVideo(const Ad& ad) {
    switch (video) {
    case Video::Plays:
        Publisher::PlayVideo(ad);
        break;
    case Video::Fails:
        Answer(ad, "ad_error");
        break;
    case Video::NeverAnswers:
        break;
    case Video::PlaysLate:
        // The ad is copied, since the reference need not last until the task runs. The delay is
        // fixed here: changing `lateSeconds` afterwards does not move it.
        Later(lateSeconds, [this, ad] { Publisher::PlayVideo(ad); });
        break;
    case Video::EndsTwice:
        Publisher::PlayVideo(ad);
        Later(VIDEO_SECONDS, [ad] { Answer(ad, "ad_over"); });
        break;
    case Video::EndsLate:
        ShowCard(ad);
        Later(VIDEO_SECONDS + lateSeconds, [ad] { Answer(ad, "ad_over"); });
        break;
    case Video::Hangs:
        ShowCard(ad);
        break;
    case Video::EndsUntyped:
        ShowCard(ad);
        // Only the id is filled in; the other fields keep their defaults.
        Later(VIDEO_SECONDS, [ad] { Answer({.id = ad.id}, "ad_over"); });
        break;
    }
}
