#pragma once

#include "shell/framework/PopupBase.h"

class CatProfileView;

// Asks before a cat is sent on a walk, from which only a later stage brings it home.
class PanelCatWalkConfirm : public PopupBase {
public:
    void Init(PopupType type) override;

    void Set(int catID);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_OK();

    Engine::Handle<Engine::UiButton> btnCancel;
    Engine::Handle<Engine::UiButton> btnOK;
    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> profilePivot;
    int catID = -1;
};
