#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
class ProgressBar;
} // namespace Engine

// The drum roll before a clear bonus: a gauge runs up to full, and the popup closes itself.
class PanelClearBonusAct : public PopupBase {
public:
    void Open(Action onFinishOpening, Action onClose) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void SetProgress(float value);
    void OnCompleteAct();

    Engine::Handle<Engine::Label> lblProgress;
    Engine::Handle<Engine::ProgressBar> progress;
};
