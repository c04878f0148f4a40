#pragma once

#include "shell/lists/ScrollViewBase.h"

class StageButton;

// The stages of the current pack, five to a row.
class StageScrollView final : public ScrollViewBase {
public:
    static constexpr int STAGE_COUNT_PER_VIEW = 5;

    void SetDatas(bool resetPosition, Action onSet);

    // The row of the first stage that is open and not yet cleared, or else the first row.
    int GetDataIdCenterOn() const;
};

// One row of the stage list. It draws on the StageButtons below it, in their order in scene data.
class StageScrollViewItem final : public ScrollViewItemBase {
public:
    // The row's id is that of its first puzzle.
    struct Data : DataBase {
        Data(int first, int last) : DataBase(first), startIndex(first), endIndex(last) {}

        int startIndex;
        int endIndex;
    };

    void SetData(Record record) override;

private:
    void OnCreated() override;

    std::vector<Engine::Handle<StageButton>> stageButtons;
};
