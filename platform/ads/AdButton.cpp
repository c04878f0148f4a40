/*
 * Turns a click on btnAd into a request for a rewarded video, and shows either the on or the off
 * object by whether one is available.
 */
#include "platform/ads/AdButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "platform/ads/AdsManager.h"

static const Engine::Registration<AdButton> registration;

void AdButton::OnClick_AD() {
    // The handle tells whether the button still exists when the answer comes; if not, onCompleteAD
    // is skipped.
    const auto onComplete = [self = Engine::Handle(this)](bool success) {
        if (self)
            Engine::Call(self->onCompleteAD, success);
    };
    AdsManager::instance().ShowRewardVideo(onComplete, adLocation);
}

void AdButton::SetButtonState(bool available) {
    on->SetActive(available);
    off->SetActive(!available);
}

void AdButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("on", on);
    fields.Add("off", off);
    fields.Add("btnAd", btnAd);
    fields.Add("adLocation", adLocation);
}

void AdButton::OnCreated() {
    btnAd->onClick = [this] { OnClick_AD(); };
}
