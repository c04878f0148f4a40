#pragma once

#include <memory>
#include <string>

namespace Engine {

// The sound device: a few voices for effects, and one stream of music. Sounds are named by their resource paths.
class Speaker {
public:
    static constexpr int VOICES = 24;

    // Throws Error when there is no device.
    Speaker();
    ~Speaker();

    bool IsBusy(int voice) const;
    // A sound that cannot be decoded is logged as an error.
    void Play(int voice, const std::string& path, float startSeconds);
    void Stop(int voice);
    void Set(int voice, float volume, bool paused);

    void LoopMusic(const std::string& path);
    void StopMusic();
    void SetMusic(float volume, bool paused);

private:
    struct Loaded;

    std::unique_ptr<Loaded> loaded;
};

} // namespace Engine
