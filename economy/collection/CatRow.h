#pragma once

#include "shell/lists/ScrollViewBase.h"

// One row of a grid of cats. Its id is the place of its first cat in the whole list.
struct CatRow : ScrollViewItemBase::DataBase {
    CatRow(int dataID, std::vector<int> catIdList) : DataBase(dataID), catIdList(std::move(catIdList)) {}

    // The last row may be shorter.
    static ScrollViewBase::Records Cut(const std::vector<int>& catIDs, int perRow);

    // Shows one of the row's cells for each of its cats, and hides those left over.
    template <class Cell>
    void Fill(const std::vector<Engine::Handle<Cell>>& cells) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->Show(i < catIdList.size());
            if (i < catIdList.size())
                cells[i]->Set(catIdList[i]);
        }
    }

    std::vector<int> catIdList;
};
