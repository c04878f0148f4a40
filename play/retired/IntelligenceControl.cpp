/*
 * Divides a range of scores into evenly spaced steps, prepared by Init from the min and max
 * fields, which must therefore be filled beforehand.
 */
#include "play/retired/IntelligenceControl.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<IntelligenceControl> registration;
static const Engine::Registration<IntelligenceControl::IntelligenceInfo> infoRegistration;

void IntelligenceControl::IntelligenceInfo::Init(int level) {
    this->level = level;
    InitMinSteps();
    InitScoreSteps();
}

// The step width is cut to a whole number: 0 to 100 in 3 parts gives 0, 33 and 66, and the last
// part takes the remainder.
std::vector<int> IntelligenceControl::IntelligenceInfo::CreateSteps(int min, int max, int stepCount) {
    std::vector<int> steps(stepCount);
    for (int i = 0; i < stepCount; ++i)
        steps[i] = min + i * ((max - min) / stepCount);
    return steps;
}

void IntelligenceControl::IntelligenceInfo::DeclareFields(Engine::Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

void IntelligenceControl::DeclareFields(Engine::Fields& fields) {
    fields.Add("intelligenceInfos", intelligenceInfos);
}
