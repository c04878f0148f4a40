/*
 * Binds the quit question: the close button dismisses it, and yes goes straight to the
 * application's Quit without closing the popup first.
 */
#include "shell/framework/PanelExitGame.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelExitGame> registration;

void PanelExitGame::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnYes", btnYes);
}

void PanelExitGame::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnYes->onClick = Engine::Application::Quit;
}
