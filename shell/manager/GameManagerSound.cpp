/*
 * Plays, pauses and mutes sound through the engine, with the player's stored switches as the
 * source of the volumes.
 */
#include "shell/manager/GameManager.h"

#include "engine/sound/Sound.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"

namespace Sound = Engine::Sound;

void GameManager::PlayBGM(const std::string& name) {
    Sound::PlayMusic(name);
    // Writing the switch back sets the music volume again, so this also ends the music's part of
    // MuteAllSound.
    UserStorage::Bgm = UserStorage::Bgm.Get();
    GlobalData::CurBgmName = name;
}

void GameManager::PauseBgm(float fadeOutDuration) {
    Sound::Pause(Sound::Category::BGM, fadeOutDuration);
}

void GameManager::UnpauseBgm(float fadeInDuration) {
    Sound::Resume(Sound::Category::BGM, fadeInDuration);
}

void GameManager::PlaySound(std::string_view soundID) {
    Sound::Play(soundID);
}

void GameManager::StopSound(std::string_view soundID) {
    Sound::Stop(soundID);
}

void GameManager::MuteAllSound() {
    // Only the volumes change. The stored switches keep their values, from which ResumeSound
    // brings the volumes back.
    Sound::SetVolume(Sound::Category::BGM, 0);
    Sound::SetVolume(Sound::Category::SFX, 0);
}

// Writing a switch sets its category's volume.
void GameManager::ResumeSound() {
    UserStorage::Bgm = UserStorage::Bgm.Get();
    UserStorage::SFX = UserStorage::SFX.Get();
}
