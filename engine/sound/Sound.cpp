/*
 * Plays effects on a fixed set of voices and one music track, from state that the whole file
 * shares. Pause, SetVolume and PlayMusic only change that state; Update moves the fades and delays
 * on and hands the resulting levels to the device, so it has to run regularly. The cues, the
 * faders and the listener work the same without a speaker, which is checked before it is used.
 */
#include "engine/sound/Sound.h"

#include "engine/core/Action.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/sound/Speaker.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine::Sound {
namespace {

constexpr float MUSIC_CHANGE_SECONDS = 0.4f;

// A level between 0 and 1 on its way to one of the two.
struct Fader {
    float level = 1;
    float target = 1;
    float seconds = 0;

    void Aim(float newTarget, float fadeSeconds) {
        target = newTarget;
        seconds = fadeSeconds;
        Advance(0);
    }
    // `seconds` is the time for the full way between 0 and 1: with 0.4 and 0.1 elapsed the step is
    // 0.25, and a fade from 0.5 takes half as long. Without a duration the step is 1, enough to
    // reach either end at once, even from Aim.
    void Advance(float elapsed) {
        const float step = seconds > 0 ? elapsed / seconds : 1;
        level += std::clamp(target - level, -step, step);
    }
    // A fader at 0 that is on its way up is not off, so a resumed group runs again from the start
    // of its fade.
    bool IsOff() const { return target == 0 && level <= 0; }
};

struct Group {
    float volume = 1;
    Fader fader;

    float Gain() const { return volume * fader.level; }
};

struct Cue {
    std::string id;
    float volume = 1;
    float delay = 0;
    float startSeconds = 0;
};

std::optional<Speaker> speaker;
bool isSuspended = false;
std::array<Group, 2> groups;
Listener listener;

std::array<Cue, Speaker::VOICES> voices;
std::vector<Cue> delayed;

Cue music;
Cue nextMusic;
// Starts out silent, so the first music begins at the next Update without a fade before it.
Fader musicFader{.level = 0, .target = 0};

Group& GroupOf(Category category) {
    return groups.at(static_cast<std::size_t>(category));
}

std::string PathOf(std::string_view id) {
    return fmt::format("Sound/{}.ogg", id);
}

bool CheckKnown(std::string_view id) {
    const bool known = Resources::Exists(PathOf(id));
    if (!known)
        Log::Error(fmt::format("unknown sound {}", id));
    return known;
}

void ApplyLevels() {
    if (!speaker)
        return;
    const Group& effects = GroupOf(Category::SFX);
    for (int voice = 0; voice < Speaker::VOICES; ++voice)
        speaker->Set(voice, voices[voice].volume * effects.Gain(), isSuspended || effects.fader.IsOff());
    const Group& tunes = GroupOf(Category::BGM);
    speaker->SetMusic(music.volume * musicFader.level * tunes.Gain(), isSuspended || tunes.fader.IsOff());
}

void Start(const Cue& cue) {
    Call(listener, cue.id);
    // An effect belongs to its moment: one asked for during a pause is not saved up for later.
    if (!speaker || GroupOf(Category::SFX).fader.IsOff())
        return;
    // With every voice busy the effect is dropped, though the listener has already heard of it.
    for (int voice = 0; voice < Speaker::VOICES; ++voice) {
        if (!speaker->IsBusy(voice)) {
            voices[voice] = cue;
            // Set before the sound starts, or it would begin at the voice's previous volume.
            ApplyLevels();
            return speaker->Play(voice, PathOf(cue.id), cue.startSeconds);
        }
    }
}

void StartDueEffects(float elapsed) {
    // The list is taken out first, so that a listener may call Play with a delay while this loop
    // runs. A delay of 0.5 with 0.2 per update goes to 0.3, then 0.1, and the effect starts at the
    // third.
    for (Cue& cue : std::exchange(delayed, {})) {
        cue.delay -= elapsed;
        if (cue.delay > 0)
            delayed.push_back(std::move(cue));
        else
            Start(cue);
    }
}

void ChangeMusicOnceSilent() {
    if (!musicFader.IsOff() || nextMusic.id.empty())
        return;
    music = nextMusic;
    musicFader.Aim(1, 0);
    if (speaker) {
        // The old track stops before the level goes back up, and the new one starts only after
        // that, at its own volume.
        speaker->StopMusic();
        ApplyLevels();
        speaker->LoopMusic(PathOf(music.id));
    }
}

} // namespace

void Play(std::string_view id, float volume, float delay, float startSeconds) {
    if (!CheckKnown(id))
        return;
    Cue cue{std::string(id), volume, delay, startSeconds};
    if (delay > 0)
        delayed.push_back(std::move(cue));
    else
        Start(cue);
}

void Stop(std::string_view id) {
    std::erase_if(delayed, [id](const Cue& cue) { return cue.id == id; });
    for (int voice = 0; speaker && voice < Speaker::VOICES; ++voice) {
        if (voices[voice].id == id)
            speaker->Stop(voice);
    }
}

void PlayMusic(std::string_view id, float volume) {
    if (!CheckKnown(id))
        return;
    // A second request during the fade replaces the first, which is then never heard.
    nextMusic = {std::string(id), volume};
    musicFader.Aim(0, MUSIC_CHANGE_SECONDS);
}

const std::string& CurrentMusic() {
    return nextMusic.id;
}

float Volume(Category category) {
    return GroupOf(category).volume;
}

void SetVolume(Category category, float volume) {
    GroupOf(category).volume = std::clamp(volume, 0.0f, 1.0f);
}

void Pause(Category category, float fadeSeconds) {
    GroupOf(category).fader.Aim(0, fadeSeconds);
}

void Resume(Category category, float fadeSeconds) {
    GroupOf(category).fader.Aim(1, fadeSeconds);
}

bool IsPaused(Category category) {
    // Tells the aim, not the level, so it is true as soon as a fade-out begins.
    return GroupOf(category).fader.target == 0;
}

void SetListener(Listener newListener) {
    listener = std::move(newListener);
}

void OpenDevice() {
    try {
        speaker.emplace();
    } catch (const Error& error) {
        Log::Warning(fmt::format("No sound device ({}); the game will be silent.", error.what()));
    }
}

void CloseDevice() {
    speaker.reset();
}

void Suspend(bool suspended) {
    isSuspended = suspended;
    ApplyLevels();
}

void Update() {
    const float elapsed = Time::RealDelta();
    for (Group& group : groups)
        group.fader.Advance(elapsed);
    musicFader.Advance(elapsed);
    ChangeMusicOnceSilent();
    StartDueEffects(elapsed);
    // Comes last, to cover the music and effects started in this same update.
    ApplyLevels();
}

} // namespace Engine::Sound
