/*
 * Lets the close button close the popup, and puts the message it is handed into the label in place
 * of the text there.
 */
#include "shell/popups/PanelNotice.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelNotice> registration;

void PanelNotice::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("lblMsg", lblMsg);
}

void PanelNotice::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}

void PanelNotice::Set(std::string msg) {
    lblMsg->SetText(std::move(msg));
}
