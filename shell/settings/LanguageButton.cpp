/*
 * Passes the button's language, read at the moment of the click, to the function given to Init,
 * which the click handler keeps.
 */
#include "shell/settings/LanguageButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<LanguageButton> registration;

void LanguageButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("language", language);
    fields.Add("btnLanguage", btnLanguage);
}

void LanguageButton::Init(std::function<void(const std::string&)> onClick) {
    btnLanguage->onClick = [this, onClick = std::move(onClick)] { onClick(language); };
}
