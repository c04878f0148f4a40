#pragma once

#include "play/popups/PanelPauseBase.h"

// The pause popup of a daily puzzle.
class PanelPauseDailyPuzzle final : public PanelPauseBase {};
