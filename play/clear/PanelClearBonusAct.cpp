/*
 * Opening the popup starts a single tween from 0 to 1 that drives the label and the bar together;
 * its completion waits a moment, so that the full gauge can be seen, and then closes the popup.
 */
#include "play/clear/PanelClearBonusAct.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "play/clear/ClearBonusView.h"

static const Engine::Registration<PanelClearBonusAct> registration;

namespace {

constexpr float FILL_SECONDS = 1;
constexpr float LINGER_SECONDS = 0.3f;

} // namespace

void PanelClearBonusAct::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblProgress", lblProgress);
    fields.Add("progress", progress);
}

void PanelClearBonusAct::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Clears the fill left by an earlier showing before the tween delivers its first value.
    SetProgress(0);
    Engine::Tween::Value(
        &Object(), 0, 1, [this](float value) { SetProgress(value); },
        {.seconds = FILL_SECONDS, .name = ClearBonusView::TWEEN_NAME, .onComplete = [this] { OnCompleteAct(); }});
}

void PanelClearBonusAct::SetProgress(float value) {
    // The cast drops the fraction, so 0.999 still reads 99% and 100% has to wait for a full 1.
    lblProgress->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
    progress->SetValue(value);
}

void PanelClearBonusAct::OnCompleteAct() {
    CallAfter(LINGER_SECONDS, [this] { CloseSelf(); });
}
