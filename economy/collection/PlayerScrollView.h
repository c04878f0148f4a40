#pragma once

#include "shell/lists/GridRow.h"

class PlayerSelectButton;

// The grid of PanelPlayerSelect. The cat chosen in it becomes the current one when the grid is hidden.
class PlayerScrollView final : public ScrollViewBase {
public:
    static constexpr int PLAYER_COUNT_PER_VIEW = 3;

    void SetDatas();

    int SelectedPlayerID() const { return selectedPlayerID.value_or(-1); }
    void OnSelectPlayer(int playerID);

private:
    void OnDeactivated() override;

    // Nothing while the grid is not in use.
    std::optional<int> selectedPlayerID;
};

// One row of that grid.
class PlayerScrollViewItem final : public ScrollViewItemBase {
public:
    void SetData(Record record) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<PlayerSelectButton>> playerButtons;
};
