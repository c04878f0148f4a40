#pragma once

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

// For the application.
void OpenDevice();
void CloseDevice();
void Update();

} // namespace Engine::Sound
