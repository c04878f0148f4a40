#pragma once

#include "shell/framework/PopupBase.h"

class CatInvenScrollView;

// The cat collection. Opening it puts out the marks that announce a new cat or a new decoration.
class PanelInventory : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;
    // The cat on the board must take its new looks whichever way the player leaves.
    void OnBackKey() override { OnClick_Close(); }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Close();
    static void OnClick_Option();

    Engine::Handle<CatInvenScrollView> catScrollView;
    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnOption;
};
