#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Label;
class ProgressBar;
} // namespace Engine

class CatImageView;

// One cat's portrait and friendship gauge; the template is "Cat/FriendShip". The portrait of a cat that has not joined
// yet takes on colour as the friendship grows. While shown, the view turns to whichever cat's friendship changes.
class CatFriendShipView final : public Engine::Component {
public:
    void Set(int catID);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    Engine::Handle<Engine::Label> lblProgress;
    Engine::Handle<Engine::ProgressBar> progress;
    Engine::Handle<CatImageView> thumbnailNoHas;
    Engine::Handle<CatImageView> thumbnailNoHas_Fill;
    Engine::Handle<CatImageView> thumbnailHas;
    int catID = 0;
};
