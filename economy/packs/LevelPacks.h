#pragma once

#include <string>

namespace Engine {
class Label;
class Sprite;
} // namespace Engine

// What the menus and the pack popups all need to say about a level pack, or do with one.
namespace LevelPacks {

void ShowTitle(Engine::Label& label, int levelID);
void ShowPicture(Engine::Sprite& sprite, int levelID);

struct Progress {
    int cleared = 0;
    int total = 0;

    // "3/60".
    std::string Text() const;
};
Progress GetProgress(int levelID);

bool IsTravel(int levelID);

// A pack is new from when the player puts off going to it until its stages are first listed.
bool IsNew(int levelID);
void SetNew(int levelID, bool isNew);

// Makes it the current pack, and changes to the list of its stages.
void GoTo(int levelID);

} // namespace LevelPacks
