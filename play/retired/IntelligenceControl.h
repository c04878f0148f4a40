#pragma once

#include "engine/scene/Component.h"
#include "puzzle/stages/GameClearResult.h"

// The frame of a rating of the player's skill, level by level. Retired before it had any rules, so every score is 0.
// Fields: intelligenceInfos.
class IntelligenceControl final : public Engine::Component {
public:
    // One level's range of scores.
    // Fields: min, max.
    class IntelligenceInfo final : public Engine::Component {
    public:
        enum class ScoreType { Low, Normal, High, Count };

        void Init(int level);
        void InitMinSteps() { minSteps = CreateSteps(min, max, MIN_STEP_COUNT); }
        void InitScoreSteps() { scoreSteps = CreateSteps(min, max, static_cast<int>(ScoreType::Count)); }
        // Where each of `stepCount` equal parts of the range begins.
        static std::vector<int> CreateSteps(int min, int max, int stepCount);

        void SetIntelligence(int /*stageID*/, Tarnex::GameClearResult /*clearResult*/) {}
        int GetTotalIntelligence() const { return 0; }
        int GetMin(int /*stageID*/) const { return 0; }
        int CalcIntelligence(int /*stageID*/, Tarnex::GameClearResult /*clearResult*/) const { return 0; }

        void DeclareFields(Engine::Fields& fields) override;

    private:
        static constexpr int MIN_STEP_COUNT = 2;

        int min = 0;
        int max = 0;
        int level = -1;
        std::vector<int> minSteps;
        std::vector<int> scoreSteps;
    };

    void Init() {}

    void DeclareFields(Engine::Fields& fields) override;

private:
    std::vector<Engine::Handle<IntelligenceInfo>> intelligenceInfos;
};
