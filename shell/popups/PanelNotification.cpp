/*
 * Turns a click on either button into a yes or no: the popup is told to close first, then the
 * function given to Set gets the answer.
 */
#include "shell/popups/PanelNotification.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<PanelNotification> registration;

void PanelNotification::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnNo", btnNo);
    fields.Add("btnYes", btnYes);
}

void PanelNotification::Init(PopupType type) {
    PopupBase::Init(type);
    btnNo->onClick = [this] { Answer(false); };
    btnYes->onClick = [this] { Answer(true); };
}

void PanelNotification::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Stored on opening, so a player who leaves without answering counts as asked too.
    UserStorage::ShowNotificationPanel = true;
}

void PanelNotification::Answer(bool yes) {
    CloseSelf();
    Engine::Call(onAnswer, yes);
}
