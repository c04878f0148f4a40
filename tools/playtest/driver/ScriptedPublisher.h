#pragma once

#include "desktop/Publisher.h"

// The desktop's stand-in for the publisher's library, keeping a record of every call. It can be told to misbehave.
class ScriptedPublisher final : public Desktop::Publisher {
public:
    enum class Video {
        // As on the desktop: a card covers the game for a second.
        Plays,
        // "ad_error" and nothing else.
        Fails,
        NeverAnswers,
        // Plays, but only after `lateSeconds`.
        PlaysLate,
        // Plays, and sends "ad_over" a second time.
        EndsTwice,
        // Plays, but its "ad_over" comes `lateSeconds` after the card has gone, as a slow phone's might.
        EndsLate,
        // Plays, and nothing ever comes after its "ad_play".
        Hangs,
        // Plays, and its "ad_over" does not say which kind of ad it was about.
        EndsUntyped,
    };

    struct Call {
        std::string method;
        std::vector<std::string> arguments;
    };

    // How the videos asked for from now on will go.
    Video video = Video::Plays;
    float lateSeconds = 90;

    std::vector<Call> calls;

    // The arguments of each call of `method`, oldest first.
    std::vector<std::vector<std::string>> CallsOf(std::string_view method) const;
    // The data, as JSON, of each analytics event of that name, oldest first.
    std::vector<std::string> Events(std::string_view name) const;

private:
    void OnCall(const std::string& method, const std::vector<std::string>& arguments) override;
    void PlayVideo(const Ad& ad) override;
    // The video's card, and its "ad_play"; the end is up to the caller.
    static void ShowCard(const Ad& ad);
};
