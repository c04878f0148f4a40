/*
 * Runs the next step directly and ignores the reward count.
 */
#include "platform/social/ReviewControl.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<ReviewControl> registration;

void ReviewControl::HandleReview(int /*rewardCount*/, Action onEnd) {
    Engine::Call(std::move(onEnd));
}
