/*
 * Shows hints, stars and coins for both sides of a copy and passes the player's choice to the
 * asker. Init binds the buttons once; Set then fills the labels and replaces the callback for each
 * question. The save and load variants share all of this and differ only in type.
 */
#include "shell/cloud/PanelWarningData.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelWarningDataSave> saveRegistration;
static const Engine::Registration<PanelWarningDataLoad> loadRegistration;

void PanelWarningData::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnOk", btnOk);
    fields.Add("btnCancel", btnCancel);
    fields.Add("lblOldHint", lblOldHint);
    fields.Add("lblNewHint", lblNewHint);
    fields.Add("lblOldStars", lblOldStars);
    fields.Add("lblNewStars", lblNewStars);
    fields.Add("lblOldCoins", lblOldCoins);
    fields.Add("lblNewCoins", lblNewCoins);
}

void PanelWarningData::Init(PopupType type) {
    PopupBase::Init(type);
    btnOk->onClick = [this] { Answer(true); };
    btnCancel->onClick = [this] { Answer(false); };
}

void PanelWarningData::Set(const Data& data, std::function<void(bool)> onClickBtn) {
    lblOldHint->SetText(std::to_string(data.oldHint));
    lblNewHint->SetText(std::to_string(data.newHint));
    lblOldStars->SetText(std::to_string(data.oldStars));
    lblNewStars->SetText(std::to_string(data.newStars));
    lblOldCoins->SetText(std::to_string(data.oldCoins));
    lblNewCoins->SetText(std::to_string(data.newCoins));
    this->onClickBtn = std::move(onClickBtn);
}

// Both buttons end here, so a refusal is reported too. The back key closes the popup through the
// base instead, and onClickBtn is then not called.
void PanelWarningData::Answer(bool ok) {
    CloseSelf();
    Engine::Call(onClickBtn, ok);
}
