#pragma once

#include "engine/scene/Component.h"

// The review step of the chain after a clear. This build never asks for a review, so the step hands on at once.
class ReviewControl final : public Engine::Component {
public:
    void Init() {}

    void HandleReview(int rewardCount, Action onEnd);
    bool CanReviewOpen() const { return false; }
};
