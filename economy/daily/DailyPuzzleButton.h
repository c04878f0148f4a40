#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

// The way into the daily puzzles, on the title and on the clear popup. While no set is open it shows the time left
// until the next.
class DailyPuzzleButton final : public Engine::Component {
public:
    // `onEnterDaily` runs when the player starts the set, before the screen changes.
    void Init(Action onEnterDaily = {});

    void SetRemain(float sec);
    void SetButton(bool isOpen);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick();
    void OnGameEvent(GameEventType type, const EventParam& param);

    Engine::Handle<Engine::Label> lblRemain;
    Engine::Handle<Engine::UiButton> btnOn;
    Engine::Handle<Engine::SceneObject> on;
    Engine::Handle<Engine::SceneObject> off;
    bool isInMenuPage = false;
    Action onEnterDaily;
};
