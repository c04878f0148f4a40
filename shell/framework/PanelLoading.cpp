#include "shell/framework/PanelLoading.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<PanelLoading> registration;
