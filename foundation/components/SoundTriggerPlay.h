#pragma once

#include "engine/scene/Component.h"

#include <string>

// Plays one sound when its object gets the message "Play", from a button or from a clip's event.
// Fields: audioID, volume, delay, startTime (seconds into the sound).
class SoundTriggerPlay final : public Engine::Component {
public:
    void Play() const;
    void PlayWithoutDelay() const;
    // Stops every instance of the sound, whoever played it.
    void Stop() const;

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnMessage(std::string_view method, std::string_view text) override;

    std::string audioID;
    float volume = 1;
    float delay = 0;
    float startTime = 0;
};
