/*
 * Adds a mode and a mark to the fields that TabBTN declares for itself.
 */
#include "shell/widgets/ModeTabBTN.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<ModeTabBTN> registration;

void ModeTabBTN::DeclareFields(Engine::Fields& fields) {
    TabBTN::DeclareFields(fields);
    fields.AddEnum("gameMode", gameMode, {"Level", "Theme"});
    fields.Add("newMark", newMark);
}
