#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

namespace Desktop {

// The plain card, above the whole game, on which a stand-in for one of the phone's services says what it is.
// Fields: title, body, button.
class SystemCard final : public Engine::Component {
public:
    // Shows the texts "<topic>.title" and "<topic>.body" until the player dismisses them. `detail` fills the body's
    // placeholder.
    static void ShowNotice(std::string_view topic, std::string_view detail = "");
    // The same without a button: it goes by itself.
    static void ShowFor(float realSeconds, std::string_view topic);

    // The back key belongs to the topmost card. False when there is none, and the key is the game's.
    static bool TakeBackKey();

    void DeclareFields(Engine::Fields& fields) override;
    // The game is not in front while a card is.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static SystemCard& Create(std::string_view topic, std::string_view detail);

    void Dismiss();

    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> body;
    Engine::Handle<Engine::UiButton> button;
};

} // namespace Desktop
