#include "play/tutorials/StageBanners.h"

#include "engine/scene/Fields.h"
#include "play/animation/TweenAct.h"

static const Engine::Registration<PanelTutorialStageEnter> tutorialRegistration;
static const Engine::Registration<PanelRewardStageEnter> rewardRegistration;

void StageBanner::DeclareFields(Engine::Fields& fields) {
    fields.Add("tweenAct", tweenAct);
}

void StageBanner::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    tweenAct->Play([this] { CloseSelf(); });
}
