/*
 * Runs the hook after the inherited wrap has finished; ScrollViewBase watches its clip size
 * through it.
 */
#include "shell/lists/CustomWrapContent.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<CustomWrapContent> registration;

void CustomWrapContent::Wrap() {
    WrapContent::Wrap();
    Engine::Call(onWrapContent);
}
