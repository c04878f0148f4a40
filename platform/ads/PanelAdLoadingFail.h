#pragma once

#include "shell/framework/PopupBase.h"

// Says that a video did not come in time. Closing it is what tells the video's requester.
class PanelAdLoadingFail final : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
};
