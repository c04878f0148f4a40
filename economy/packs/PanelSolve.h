#pragma once

#include "shell/framework/PopupBase.h"

// Keeps fingers off the board while the solver looks for a hint.
class PanelSolve : public PopupBase {};
