/*
 * Passes the sound settings held in its fields to the sound system, either on a direct call or on
 * a message.
 */
#include "foundation/components/SoundTriggerPlay.h"

#include "engine/scene/Fields.h"
#include "engine/sound/Sound.h"

static const Engine::Registration<SoundTriggerPlay> registration;

void SoundTriggerPlay::Play() const {
    Engine::Sound::Play(audioID, volume, delay, startTime);
}

// Leaves out the start time as well as the delay.
void SoundTriggerPlay::PlayWithoutDelay() const {
    Engine::Sound::Play(audioID, volume);
}

void SoundTriggerPlay::Stop() const {
    Engine::Sound::Stop(audioID);
}

void SoundTriggerPlay::DeclareFields(Engine::Fields& fields) {
    fields.Add("audioID", audioID);
    fields.Add("volume", volume);
    fields.Add("delay", delay);
    fields.Add("startTime", startTime);
}

// Messages with another name are ignored, and the text is not used.
void SoundTriggerPlay::OnMessage(std::string_view method, std::string_view /*text*/) {
    if (method == "Play")
        Play();
}
