#pragma once

#include <functional>
#include <string>

// Effects and music by id: the resource "Sound/<id>.ogg". Without a sound device everything works, silently.
namespace Engine::Sound {

enum class Category { BGM, SFX };

// An unknown id is logged as an error.
void Play(std::string_view id, float volume = 1, float delay = 0, float startSeconds = 0);
// Stops every instance of it, the delayed ones too.
void Stop(std::string_view id);

// Loops from its beginning, after the music before it has faded out.
void PlayMusic(std::string_view id, float volume = 1);
const std::string& CurrentMusic();

float Volume(Category category);
void SetVolume(Category category, float volume);
void Pause(Category category, float fadeSeconds);
void Resume(Category category, float fadeSeconds);
bool IsPaused(Category category);

// Hears of each effect as it starts, with or without a device: the ears of a headless run.
using Listener = std::function<void(const std::string& id)>;
void SetListener(Listener listener);

// For the application.
void OpenDevice();
void CloseDevice();
// Holds everything where it is while the game is in the background.
void Suspend(bool suspended);
void Update();

} // namespace Engine::Sound
