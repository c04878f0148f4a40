/*
 * Connects the button to the level selection scene; the click handler is static and needs nothing
 * from the component.
 */
#include "shell/title/TitlePlayButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelMark.h"

static const Engine::Registration<TitlePlayButton> registration;

void TitlePlayButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("levelMark", levelMark);
    fields.Add("btnPlay", btnPlay);
}

void TitlePlayButton::Init() {
    // Assigned here and not on start, so the host decides when the button becomes live.
    btnPlay->onClick = OnClick_Play;
}

void TitlePlayButton::OnClick_Play() {
    GameManager::instance->ChangeTo(SceneType::SelectLevel);
}
