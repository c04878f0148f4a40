#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiButton;
}

// Leads a member to the member reward, and anyone else to the offer. The title keeps it hidden.
class MembershipButton : public Engine::Component {
public:
    static void OpenSubscription(Action onClose);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;

    Engine::Handle<Engine::UiButton> btnMembership;
};
