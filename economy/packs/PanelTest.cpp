/*
 * Registers PanelTest, which takes all its behaviour from PopupBase.
 */
#include "economy/packs/PanelTest.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<PanelTest> registration;
