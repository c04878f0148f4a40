#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/events/GameEventType.h"
#include "puzzle/database/PuzzleRewardType.h"

#include <vector>

namespace Engine {
class Sprite;
class TweenFill;
class TweenPosition;
} // namespace Engine

class RewardAdButton;

// A few seconds into a puzzle, sends in a cat that offers a hint or coins for a video, until its time bar runs out.
class InGameRewardAdButton final : public Engine::Component {
public:
    // One way in which the offer can come onto the screen.
    class Item final : public Engine::Component {
    public:
        void Init(std::function<void(PuzzleRewardType)> onClick);
        void ShowOffer();
        void HideOffer();

        void DeclareFields(Engine::Fields& fields) override;

    private:
        Engine::Handle<Engine::TweenPosition> tweenPos;
        Engine::Handle<RewardAdButton> btn;
        std::vector<Engine::Handle<Engine::SceneObject>> characters;
        std::vector<Engine::Handle<Engine::TweenFill>> tweenFills;
    };

    // Colours the sprite of its object by how full it is.
    class ProgressColorBar final : public Engine::Component {
    public:
        void DeclareFields(Engine::Fields& fields) override;

    private:
        void OnActivated() override;
        void OnUpdate() override;

        void SetLevel(int level);

        Engine::Handle<Engine::Sprite> _sprite;
        bool _onColorFilling = false;
        // By level: out of range, nearly empty, half full, full.
        std::vector<Engine::Color> setColors{Engine::Color::FromBytes(0, 0, 0), Engine::Color::FromBytes(255, 0, 0),
                                             Engine::Color::FromBytes(255, 255, 0),
                                             Engine::Color::FromBytes(0, 255, 0)};
    };

    // The puzzle starts that it takes to bring an offer, and the bounds of its delay in whole seconds.
    static constexpr int COUNT_FOR_SHOWING = 1;
    static constexpr int SHOW_TIMING_MIN = 0;
    static constexpr int SHOW_TIMING_MAX = 10;

    void Init();

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void OnGameEvent(GameEventType type);
    void OnClick_AD(PuzzleRewardType rewardType);

    void ShowRewardButton();
    void AllHideButton();
    void StopTimer() { pendingShow.Stop(); }
    static int GetShowTiming();
    static bool IsNoFirstStageOfBeginner();

    std::vector<Engine::Handle<Item>> items;
    Engine::Task pendingShow;
    // Since the last offer.
    int stagePlayCount = 0;
};
