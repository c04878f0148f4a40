/*
 * Stores the language of the clicked button, switches the fonts to it, and moves the mark. The
 * mark is placed from the stored value and not from the click, so the language must be stored
 * before UpdateSelectMark runs.
 */
#include "shell/settings/PanelLanguage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/settings/LanguageButton.h"
#include "shell/startup/G.h"

#include <algorithm>

static const Engine::Registration<PanelLanguage> registration;

void PanelLanguage::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnLanguageList", btnLanguageList);
    fields.Add("selectMark", selectMark);
}

void PanelLanguage::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    for (const auto& button : btnLanguageList)
        button->Init([this](const std::string& language) { OnClick_Language(language); });
    UpdateSelectMark();
}

void PanelLanguage::OnClick_Language(const std::string& language) {
    UserStorage::Language = language;
    G::SetupFonts(language);
    UpdateSelectMark();
}

void PanelLanguage::UpdateSelectMark() {
    const LanguageButton* button = FindLanguageButton(UserStorage::Language.Get());
    selectMark->SetActive(button != nullptr);
    if (!button)
        return;
    selectMark->SetParent(&button->Object(), Engine::SceneObject::Keep::LocalPose);
    // Keeping the local pose carries the offset over from the former parent, so it is set to zero
    // to put the mark on the button's own origin.
    selectMark->SetLocalPosition(Engine::Vec3(0));
}

LanguageButton* PanelLanguage::FindLanguageButton(std::string_view language) const {
    // The codes must match exactly: "zh" does not find "zh-cn". If two buttons share a code, the
    // first gets the mark.
    const auto found = std::ranges::find(btnLanguageList, language, &LanguageButton::GetLanguage);
    return found == btnLanguageList.end() ? nullptr : found->Get();
}
