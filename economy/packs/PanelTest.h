#pragma once

#include "shell/framework/PopupBase.h"

// A popup with no behaviour, for trying out a layout.
class PanelTest : public PopupBase {};
