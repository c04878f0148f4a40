#pragma once

#include "shell/framework/PopupBase.h"

// Covers the screen while the game waits for something. Only what opened it can close it.
class PanelLoading : public PopupBase {
public:
    bool CanClose() const override { return false; }
};
