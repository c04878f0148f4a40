/*
 * Shows one of several consent layouts and wires their buttons. Init must run before the popup is
 * used: it takes the receiver for the answer and asks DeviceUtil whether consent is required,
 * which decides between layoutGX and layoutXX.
 */
#include "shell/startup/PanelAgreement.h"

#include "engine/host/Phone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiButton.h"
#include "foundation/device/DeviceUtil.h"

static const Engine::Registration<PanelAgreement> registration;

void PanelAgreement::Layout::DeclareFields(Engine::Fields& fields, const std::string& name) {
    // The name completes the field names: "GA" gives widGA, btnGA_Y and btnGA_N.
    fields.Add("wid" + name, widget);
    fields.Add("btn" + name + "_Y", btnYes);
    fields.Add("btn" + name + "_N", btnNo);
}

void PanelAgreement::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnPrivacyPolicy", btnPrivacyPolicy);
    fields.Add("l10nKeyPrivacyPolicy", l10nKeyPrivacyPolicy);
    layoutGA.DeclareFields(fields, "GA");
    layoutGX.DeclareFields(fields, "GX");
    layoutXA.DeclareFields(fields, "XA");
    layoutXX.DeclareFields(fields, "XX");
}

void PanelAgreement::Init(OnClose receiver) {
    onClose = std::move(receiver);
    btnPrivacyPolicy->onClick = [this] { OnClick_PrivacyPolicy(); };
    const bool consentRequired = DeviceUtil::IsGDPRCountry();
    SetUp(layoutGA, false, true);
    SetUp(layoutGX, consentRequired, true);
    SetUp(layoutXA, false, false);
    SetUp(layoutXX, !consentRequired, false);
}

void PanelAgreement::SetUp(const Layout& layout, bool shown, bool canRefuse) {
    layout.widget->SetActive(shown);
    layout.btnYes->onClick = [this] { OnClick_Yes(); };
    // Where refusing is not offered, as in layoutXX, both buttons lead to OnClick_Yes.
    layout.btnNo->onClick = [this, canRefuse] { canRefuse ? OnClick_No() : OnClick_Yes(); };
}

void PanelAgreement::OnClick_PrivacyPolicy() const {
    // The address is itself a localized text, so a language can have a page of its own.
    Engine::Phone::Current().OpenUrl(Engine::Localization::Get(l10nKeyPrivacyPolicy));
}
