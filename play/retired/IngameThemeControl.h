#pragma once

#include "engine/ui/Label.h"
#include "foundation/events/EventBus.h"

// Gives each level a look of its own for the move labels, taking the themes in turn. Retired: nothing initialises it.
// Fields: themeInfos.
class IngameThemeControl final : public Engine::Component {
public:
    // Fields: objs, lblBestMove, lblCurMove.
    class ThemeInfo final : public Engine::Component {
    public:
        std::vector<Engine::Handle<Engine::SceneObject>> objs;
        Engine::Handle<Engine::Label> lblBestMove;
        Engine::Handle<Engine::Label> lblCurMove;

        void SetShown(bool shown) const;
        void DeclareFields(Engine::Fields& fields) override;
    };

    void Init();
    void SetTheme(int level);

    // These give null when there are no themes.
    ThemeInfo* GetThemeInfo(int level) const;
    Engine::Label* GetLabel_BestMove() const;
    Engine::Label* GetLabel_CurMove() const;

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnGameEvent(GameEventType type, const EventParam& param);

    std::vector<Engine::Handle<ThemeInfo>> themeInfos;
    int stageType = -1;
};
