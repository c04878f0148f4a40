/*
 * Connects the close button to the popup's closing, once the base class has been initialised with
 * the type.
 */
#include "platform/ads/PanelAdLoadingFail.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelAdLoadingFail> registration;

void PanelAdLoadingFail::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}

void PanelAdLoadingFail::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
}
