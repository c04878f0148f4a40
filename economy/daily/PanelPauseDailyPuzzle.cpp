/*
 * Registers the popup with the engine; its whole behaviour comes from PanelPauseBase.
 */
#include "economy/daily/PanelPauseDailyPuzzle.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<PanelPauseDailyPuzzle> registration;
