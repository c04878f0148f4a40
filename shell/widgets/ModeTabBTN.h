#pragma once

#include "shell/widgets/TabView.h"

enum class GameModeType { Level, Theme };

// A tab of the level list. Scene data says which mode it stands for and may give it a mark, which it never lights.
class ModeTabBTN final : public TabBTN {
public:
    void SetNewMark() {}

    void DeclareFields(Engine::Fields& fields) override;

private:
    GameModeType gameMode = GameModeType::Level;
    Engine::Handle<Engine::SceneObject> newMark;
};
