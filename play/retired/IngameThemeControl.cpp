/*
 * Shows one theme's objects at a time and hands out that theme's move labels. Init applies the
 * stored level, and later ChangeCurLevelID events pass through SetTheme as well. The label getters
 * look up the theme by the level kept in stageType, so a label fetched earlier may belong to a
 * hidden theme after a change.
 */
#include "play/retired/IngameThemeControl.h"

#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<IngameThemeControl> registration;
static const Engine::Registration<IngameThemeControl::ThemeInfo> themeRegistration;

void IngameThemeControl::ThemeInfo::SetShown(bool shown) const {
    for (const auto& object : objs)
        object->SetActive(shown);
}

void IngameThemeControl::ThemeInfo::DeclareFields(Engine::Fields& fields) {
    fields.Add("objs", objs);
    fields.Add("lblBestMove", lblBestMove);
    fields.Add("lblCurMove", lblCurMove);
}

void IngameThemeControl::Init() {
    EventBus::Subscribe(this, &IngameThemeControl::OnGameEvent);
    SetTheme(UserStorage::CurLevelID);
}

void IngameThemeControl::SetTheme(int level) {
    stageType = level;
    // All themes are hidden before one is shown, so an object listed in two themes ends up
    // visible.
    for (const auto& theme : themeInfos)
        theme->SetShown(false);
    if (const ThemeInfo* theme = GetThemeInfo(level))
        theme->SetShown(true);
}

// Themes repeat in order: with 3 of them, the fifth level has offset 4 and gets index 1. Levels
// below the first give null, as a negative offset would wrap in the unsigned remainder.
IngameThemeControl::ThemeInfo* IngameThemeControl::GetThemeInfo(int level) const {
    if (themeInfos.empty() || level < Constants::LEVEL_ID_BEGIN)
        return nullptr;
    return themeInfos[(level - Constants::LEVEL_ID_BEGIN) % themeInfos.size()].Get();
}

Engine::Label* IngameThemeControl::GetLabel_BestMove() const {
    const ThemeInfo* theme = GetThemeInfo(stageType);
    return theme ? theme->lblBestMove.Get() : nullptr;
}

Engine::Label* IngameThemeControl::GetLabel_CurMove() const {
    const ThemeInfo* theme = GetThemeInfo(stageType);
    return theme ? theme->lblCurMove.Get() : nullptr;
}

void IngameThemeControl::DeclareFields(Engine::Fields& fields) {
    fields.Add("themeInfos", themeInfos);
}

void IngameThemeControl::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type == GameEventType::ChangeCurLevelID)
        SetTheme(param.As<int>());
}
