/*
 * Drives SDL_mixer: a voice is a mixer channel, and music is the mixer's single stream. Effects
 * are decoded on first use and kept by path until the Speaker goes, while each voice plays a part
 * that points into those samples. The mixer reads them on its own thread, so a channel is halted
 * before its part changes or its samples are freed.
 */
#include "engine/sound/Speaker.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
// One moment of sound for both channels: 2 * 2 = 4 bytes.
constexpr int BYTES_PER_SAMPLE = CHANNELS * sizeof(Sint16);
constexpr int BUFFER_SAMPLES = 1024;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// ALSA fills the terminal with its search for a card. We say in one line of our own how the search ended.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    // Duplicated before the constructor's body redirects the descriptor, so that the destructor
    // can put the real one back.
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

int MixerVolume(float volume) {
    // Half volume gives 64 of 128. The lower bound matters: the mixer takes a negative volume as a
    // query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ReportUnplayable(const std::string& path) {
    Log::Error(fmt::format("cannot play {}: {}", path, Mix_GetError()));
}

} // namespace

struct Speaker::Loaded {
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    // What each voice plays: a view of an effect's samples from its starting point on.
    std::array<Mix_Chunk, VOICES> parts{};
    std::unique_ptr<Mix_Music, Free> music;
};

Speaker::Speaker() : loaded(std::make_unique<Loaded>()) {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("{}", SDL_GetError());
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_SAMPLES, nullptr, 0) != 0) {
        // Copied before the shutdown, which may overwrite SDL's message. The destructor does not
        // run after a throw here, so the audio subsystem has to be closed by hand.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("{}", reason);
    }
    Mix_AllocateChannels(VOICES);
}

Speaker::~Speaker() {
    Mix_HaltChannel(-1);
    loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::IsBusy(int voice) const {
    // A paused channel counts as playing, so a paused effect keeps its voice.
    return Mix_Playing(voice) != 0;
}

void Speaker::Play(int voice, const std::string& path, float startSeconds) {
    Stop(voice);
    auto& effect = loaded->effects[path];
    if (!effect)
        effect.reset(Mix_LoadWAV(Resources::PathOf(path).c_str()));
    if (!effect)
        return ReportUnplayable(path);

    // Whole samples are skipped, so left and right stay in step: 0.5 seconds is 22050 * 4 = 88200
    // bytes. A start at or past the end plays nothing.
    const auto skipped = static_cast<Uint32>(std::max(startSeconds, 0.0f) * SAMPLE_RATE) * BYTES_PER_SAMPLE;
    if (skipped >= effect->alen)
        return;
    Mix_Chunk& part = loaded->parts.at(voice);
    // With `allocated` at 0 the part does not own the samples; the cached effect does.
    part = {.allocated = 0, .abuf = effect->abuf + skipped, .alen = effect->alen - skipped, .volume = MIX_MAX_VOLUME};
    Mix_PlayChannel(voice, &part, 0);
}

void Speaker::Stop(int voice) {
    Mix_HaltChannel(voice);
}

void Speaker::Set(int voice, float volume, bool paused) {
    Mix_Volume(voice, MixerVolume(volume));
    paused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void Speaker::LoopMusic(const std::string& path) {
    loaded->music.reset(Mix_LoadMUS(Resources::PathOf(path).c_str()));
    if (!loaded->music || Mix_PlayMusic(loaded->music.get(), -1) != 0)
        ReportUnplayable(path);
}

void Speaker::StopMusic() {
    // Freeing music that is playing halts it first.
    loaded->music.reset();
}

void Speaker::SetMusic(float volume, bool paused) {
    Mix_VolumeMusic(MixerVolume(volume));
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace Engine
