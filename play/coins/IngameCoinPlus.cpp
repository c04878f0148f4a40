/*
 * Plays an alpha tween and a position tween in step; the end of the alpha tween clears the acting
 * flag, which marks the label as free for another coin.
 */
#include "play/coins/IngameCoinPlus.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<IngameCoinPlus> registration;

void IngameCoinPlus::Init() {
    tweenAlpha->SetEnabled(false);
    tweenAlpha->onFinished = [this] { acting = false; };
    tweenPos->SetEnabled(false);
    // Equal lengths keep the label from still moving once it counts as free.
    tweenPos->duration = tweenAlpha->duration;
    Hide();
}

void IngameCoinPlus::Play(const Engine::SceneObject& target, int count) {
    acting = true;
    Show();
    Object().SetPosition(Engine::WorldToUi(target.Position()));
    lblDesc->SetText(fmt::format("+{}", count));
    tweenAlpha->Restart();
    // Read after SetPosition, so the rise starts at the target: a local y of 50 climbs to 250.
    tweenPos->from = Object().LocalPosition();
    tweenPos->to = tweenPos->from + Engine::Vec3(0, MOVE_DISTANCE, 0);
    tweenPos->Restart();
}

void IngameCoinPlus::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblDesc", lblDesc);
    fields.Add("tweenAlpha", tweenAlpha);
    fields.Add("tweenPos", tweenPos);
}
