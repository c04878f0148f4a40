/*
 * Registers PanelSolve, which adds nothing of its own to PopupBase.
 */
#include "economy/packs/PanelSolve.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<PanelSolve> registration;
