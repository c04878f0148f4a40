/*
 * Declares a button that carries a language code, reports it to its owner on a click, and lets the
 * owner find it by that code.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiButton;
}

// One language of the language popup.
class LanguageButton : public Engine::Component {
public:
    void Init(std::function<void(const std::string& language)> onClick);

    const std::string& GetLanguage() const { return language; }

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::string language;
    Engine::Handle<Engine::UiButton> btnLanguage;
};
