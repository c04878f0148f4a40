#pragma once

#include "foundation/events/EventBus.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/lists/ScrollViewItemBase.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class UiButton;
} // namespace Engine
class CatImageView;
class LevelCatImageList;

// A level pack's card. An open pack shows its cats and progress, and a tap leads to its stages; a locked one shows what
// it takes, and a tap explains.
class LevelScrollViewItemBase : public ScrollViewItemBase {
public:
    struct Data : DataBase {
        Data(int position, TableLevelPack::Data pack, Action updateList)
            : DataBase(position), levelTableData(std::move(pack)), updateList(std::move(updateList)) {}

        TableLevelPack::Data levelTableData;
        Action updateList;
    };

    void SetData(Record record) override;

    void DeclareFields(Engine::Fields& fields) override;

protected:
    const TableLevelPack::Data& Pack() const { return RealData<Data>().levelTableData; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnGameEvent(GameEventType type, const EventParam& param);
    void SetState();
    void OnClick_BTN();

    Engine::Handle<Engine::UiButton> btn;
    Engine::Handle<Engine::Sprite> texLevel;
    Engine::Handle<Engine::SceneObject> stateLock;
    Engine::Handle<Engine::Label> lblUnlockLevelName;
    Engine::Handle<Engine::SceneObject> stateUnlock;
    Engine::Handle<Engine::SceneObject> sprNew;
    Engine::Handle<Engine::Label> lblLevelName;
    Engine::Handle<Engine::Label> lblStageCount;
    Engine::Handle<Engine::ProgressBar> stageGauge;
    Engine::Handle<LevelCatImageList> levelCats;
};

// A home pack, which opens for stars.
class NormalLevelScrollViewItem final : public LevelScrollViewItemBase {
public:
    void SetData(Record record) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Label> lblUnlockPawAmt;
};

// A travel pack, which is sold for coins.
class TravelLevelScrollViewItem final : public LevelScrollViewItemBase {
public:
    void SetData(Record record) override;

private:
    struct BuyMark {
        Engine::Handle<Engine::SceneObject> root;
        Engine::Handle<Engine::Label> lblPrice;

        void Set(bool shown, int price) const;
    };

    void DeclareFields(Engine::Fields& fields) override;

    // While the player has the coins, and while not.
    BuyMark buyMarkOn;
    BuyMark buyMarkOff;
    Engine::Handle<CatImageView> lockCatImage;
};
