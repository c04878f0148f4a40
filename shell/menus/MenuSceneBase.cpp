/*
 * Wires the top bar that the menu screens share: the back button changes to the scene named by the
 * subclass, and the other two open popups.
 */
#include "shell/menus/MenuSceneBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "platform/content/ContentManager.h"
#include "shell/manager/GameManager.h"

void MenuSceneBase::DeclareFields(Engine::Fields& fields) {
    SceneBase::DeclareFields(fields);
    fields.Add("btnPrev", btnPrev);
    fields.Add("btnShop", btnShop);
    fields.Add("btnOption", btnOption);
}

void MenuSceneBase::Init() {
    SceneBase::Init();
    // The previous scene is asked for at the tap, not during Init, so a subclass may base its
    // answer on the state at that time.
    btnPrev->onClick = [this] { GameManager::instance->ChangeTo(GetPrevSceneType()); };
    btnShop->onClick = [] { GameManager::instance->OpenPopup(PopupType::shop); };
    btnOption->onClick = [] { GameManager::instance->OpenPopup(PopupType::option); };
    ContentManager::BtnShopHandler(*this);
}
