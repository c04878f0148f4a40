/*
 * Stands between the daily button and the puzzle screen: it redraws the progress strip when
 * opened, and its start button runs the caller's callback and then changes the screen.
 */
#include "economy/daily/PanelDailyPuzzleEnter.h"

#include "economy/daily/DailyPuzzleProgress.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelDailyPuzzleEnter> registration;

void PanelDailyPuzzleEnter::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnStart", btnStart);
    fields.Add("progress", progress);
}

void PanelDailyPuzzleEnter::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnStart->onClick = [this] { OnClick_Start(); };
}

void PanelDailyPuzzleEnter::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Drawn at each opening and not in Init, since the index may have moved on in the meantime.
    progress->Set();
}

void PanelDailyPuzzleEnter::Set(Action onEnterDaily) {
    // The callback is kept after use, so it stays in force until Set replaces it.
    this->onEnterDaily = std::move(onEnterDaily);
}

void PanelDailyPuzzleEnter::OnClick_Start() {
    Engine::Call(onEnterDaily);
    GameManager::instance->ChangeToDailyPuzzle();
    CloseSelf();
}
