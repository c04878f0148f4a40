#pragma once

#include "play/tutorials/TutorialBase.h"

namespace Engine {
class Label;
}

// On the second stage, once: two captions, a tap each, about the buttons under the board. Later the same overlay shows
// a third, which invites the player to dress a cat.
class TutorialHint final : public TutorialBase {
public:
    void Init() override;

    // Shows the third caption. onStepFinished runs when the player dismisses it.
    void SetTutoDeco(Action onStepFinished);

private:
    enum class Step { Hint, Moves, Decoration };

    static constexpr std::string_view locKey1 = "QJ_UI_HINT_1";
    static constexpr std::string_view locKey3 = "QJ_UI_HINT_2";

    void DeclareFields(Engine::Fields& fields) override;
    void CheckTutorialPlaying() override;
    void OnClick_Close() override;

    Engine::Label& CopyLable(Engine::Label& source, std::string_view key) const;
    void ShowStep(Step step);

    // Both by Step. A spotlight picks out what its caption speaks of.
    std::vector<Engine::Handle<Engine::Label>> captions;
    std::vector<Engine::Handle<Engine::SceneObject>> spotlights;
    Engine::Handle<Engine::SceneObject> hintRoot;
    Engine::Handle<Engine::SceneObject> handObject;
    int clickCount = 0;
    Action OnTutoDec1Finished;
};
