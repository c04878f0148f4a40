/*
 * Registers the screen with the engine; it adds just its scene type to SceneStageBase.
 */
#include "economy/daily/SceneDailyPuzzle.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<SceneDailyPuzzle> registration;
