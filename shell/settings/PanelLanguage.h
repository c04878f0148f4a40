#pragma once

#include "shell/framework/PopupBase.h"

class LanguageButton;

// Lets the player pick the language, and marks the current one. It stays open, so that they see the change.
class PanelLanguage : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Language(const std::string& language);
    // Hides the mark when no button stands for the stored language.
    void UpdateSelectMark();
    LanguageButton* FindLanguageButton(std::string_view language) const;

    Engine::Handle<Engine::UiButton> btnClose;
    std::vector<Engine::Handle<LanguageButton>> btnLanguageList;
    Engine::Handle<Engine::SceneObject> selectMark;
};
