/*
 * Runs one tween over a progress bar and reports each step to its owner. ReadyAct sets the two
 * ends that Act and SkipAct read, so it comes first.
 */
#include "play/clear/GaugeActor.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ProgressBar.h"

static const Engine::Registration<GaugeActor> registration;

void GaugeActor::DeclareFields(Engine::Fields& fields) {
    fields.Add("gauge", gauge);
}

void GaugeActor::ReadyAct(float from, float to) {
    this->from = from;
    this->to = to;
    gauge->SetValue(from);
}

void GaugeActor::Act(float duration, std::function<void(float)> onUpdate, Action onEnd) {
    this->onUpdate = std::move(onUpdate);
    this->onEnd = std::move(onEnd);
    Engine::Tween::Value(
        &Object(), from, to, [this](float value) { OnUpdateTweenGauge(value); },
        {.seconds = duration, .name = "TweenGaugeActor", .onComplete = [this] { OnCompleteTweenGauge(); }});
}

// Neither callback is called, so the owner must bring its own text up to date.
void GaugeActor::SkipAct() {
    Engine::Tween::Stop(Object());
    gauge->SetValue(to);
}

void GaugeActor::OnUpdateTweenGauge(float value) {
    gauge->SetValue(value);
    Engine::Call(onUpdate, value);
}

void GaugeActor::OnCompleteTweenGauge() {
    // Sets the exact end without calling onUpdate; onEnd is the owner's chance to show the final
    // figure.
    gauge->SetValue(to);
    Engine::Call(onEnd);
}
