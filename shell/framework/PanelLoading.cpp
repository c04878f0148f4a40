/*
 * Covers the screen and takes its card away while something else is in front. HideCardWhileAway
 * starts a routine that brings the card back, and Open stops that routine and shows the card at
 * once.
 */
#include "shell/framework/PanelLoading.h"

#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<PanelLoading> registration;

void PanelLoading::DeclareFields(Engine::Fields& fields) {
    fields.Add("card", card);
}

void PanelLoading::Open(Action onFinishOpening, Action onClose) {
    cardReturn.Stop();
    card->Show();
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
}

void PanelLoading::HideCardWhileAway() {
    card->Hide();
    cardReturn = StartRoutine(ShowCardOnceInFront());
}

Engine::Routine PanelLoading::ShowCardOnceInFront() {
    for (float inFront = 0; inFront < CARD_RETURN_SECONDS;) {
        co_await Engine::NextFrame;
        // Time out of focus is not counted, but it does not reset the sum either: 0.3 s in front,
        // a video, then 0.25 s more passes the 0.5 s limit.
        if (Engine::Application::HasFocus())
            inFront += Engine::Time::RealDelta();
    }
    card->Show();
}
