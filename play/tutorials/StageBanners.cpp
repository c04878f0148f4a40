/*
 * Opens a banner, plays its tweens and closes it when they finish. The two panels differ only in
 * the field name that fills the shared act handle, which Open uses without a check.
 */
#include "play/tutorials/StageBanners.h"

#include "engine/scene/Fields.h"
#include "play/animation/TweenAct.h"

static const Engine::Registration<PanelTutorialStageEnter> tutorialRegistration;
static const Engine::Registration<PanelRewardStageEnter> rewardRegistration;

void PanelTutorialStageEnter::DeclareFields(Engine::Fields& fields) {
    fields.Add("tweenAct", act);
}

void PanelRewardStageEnter::DeclareFields(Engine::Fields& fields) {
    fields.Add("hintStageEnterAct", act);
}

void StageBanner::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    act->Play([this] { CloseSelf(); });
}
