#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
class StageScrollView;

// The current pack's number over a list of its stages. SceneSelectStage has taken its place.
class PanelSelectStage final : public Engine::Component {
public:
    void Init();

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Label> lblLevel;
    Engine::Handle<StageScrollView> stageScrollView;
};
