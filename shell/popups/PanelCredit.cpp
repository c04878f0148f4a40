/*
 * Binds the close button and, once the base has been initialised, lets a click on it close the
 * popup.
 */
#include "shell/popups/PanelCredit.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelCredit> registration;

void PanelCredit::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
}

void PanelCredit::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}
