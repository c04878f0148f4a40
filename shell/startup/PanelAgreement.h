#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class UiButton;
}

// The consent question of the first launch. It belongs to the splash scene, where there is no popup control yet.
class PanelAgreement final : public Engine::Component {
public:
    using OnClose = std::function<void(bool confirm)>;

    // Only in a country that requires consent can the answer be no.
    void Init(OnClose onClose);

    void DeclareFields(Engine::Fields& fields) override;

private:
    // G in a layout's name: for a country that requires consent. A: for a phone with a tracking prompt of its own.
    struct Layout {
        Engine::Handle<Engine::SceneObject> widget;
        Engine::Handle<Engine::UiButton> btnYes;
        Engine::Handle<Engine::UiButton> btnNo;

        void DeclareFields(Engine::Fields& fields, const std::string& name);
    };

    void SetUp(const Layout& layout, bool shown, bool canRefuse);

    void OnClick_PrivacyPolicy() const;
    void OnClick_Yes() const { Engine::Call(onClose, true); }
    void OnClick_No() const { Engine::Call(onClose, false); }

    Engine::Handle<Engine::UiButton> btnPrivacyPolicy;
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";
    Layout layoutGA;
    Layout layoutGX;
    Layout layoutXA;
    Layout layoutXX;
    OnClose onClose;
};
