#pragma once

#include "shell/menus/MenuSceneBase.h"

namespace Engine {
class Label;
class ScrollBar;
class Sprite;
} // namespace Engine
class LevelCatImageList;
class StageScrollView;

// The screen of one pack, GlobalData::CurLevelID: its title, cats and progress over the list of its stages, which opens
// with the next stage to clear in view. Home and travel packs each have their own dress.
class SceneSelectStage final : public MenuSceneBase {
public:
    SceneType GetSceneType() const override { return SceneType::SelectStage; }

    void Init() override;
    void Enter() override;
    void Exit() override;

    static bool IsTravelMode();
    // Brings the next stage to clear back into view, once a pending fill has been laid out.
    Engine::Routine SortScrollView();

private:
    // The fields are these names followed by "Home" or "Travel"; for levelCats, by "_Home" or "_Travel".
    struct Dress {
        Engine::Handle<Engine::SceneObject> bg;
        Engine::Handle<Engine::SceneObject> title;
        Engine::Handle<Engine::SceneObject> plane;
        Engine::Handle<LevelCatImageList> levelCats;
        Engine::Handle<Engine::ScrollBar> scrollBar;

        void DeclareFields(Engine::Fields& fields, const std::string& suffix);
        void Show(bool shown) const;
    };

    void DeclareFields(Engine::Fields& fields) override;
    SceneType GetPrevSceneType() const override { return SceneType::SelectLevel; }

    const Dress& CurrentDress() const { return IsTravelMode() ? travel : home; }
    void SetHeader(int levelID);
    void SetScrollView();
    void SetScrollBar();
    void ShowNextStage();

    Engine::Handle<Engine::Label> lblLevelName;
    Engine::Handle<Engine::Sprite> texLevel;
    Engine::Handle<Engine::Label> lblClearStage;
    Engine::Handle<Engine::Label> lblStar;
    Engine::Handle<StageScrollView> scrollView;
    Dress home;
    Dress travel;
};
