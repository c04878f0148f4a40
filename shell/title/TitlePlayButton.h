#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiButton;
}

class LevelMark;

// A play button that leads to the level packs. It does nothing until its host calls Init.
class TitlePlayButton final : public Engine::Component {
public:
    void Init();
    void Set() {}

private:
    void DeclareFields(Engine::Fields& fields) override;
    static void OnClick_Play();

    Engine::Handle<LevelMark> levelMark;
    Engine::Handle<Engine::UiButton> btnPlay;
};
