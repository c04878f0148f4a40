#pragma once

#include "shell/lists/ScrollViewBase.h"

#include <algorithm>

// The record of one row in a grid of cats or items. Its id is the place of its first cell in the whole grid.
struct GridRow : ScrollViewItemBase::DataBase {
    GridRow(int dataID, std::vector<int> ids) : DataBase(dataID), ids(std::move(ids)) {}

    // The last row may be shorter. `extra` goes to the constructor of each row.
    template <class Row = GridRow, class... Extra>
    static ScrollViewBase::Records Cut(const std::vector<int>& all, int perRow, Extra&... extra) {
        const int count = static_cast<int>(all.size());
        ScrollViewBase::Records rows;
        for (int first = 0; first < count; first += perRow) {
            std::vector<int> part(all.begin() + first, all.begin() + std::min(first + perRow, count));
            rows.push_back(std::make_shared<Row>(first, std::move(part), extra...));
        }
        return rows;
    }

    // Shows one of the row's cells for each id, calling its Set(extra..., id), and hides those left over.
    template <class Cell, class... Extra>
    void Fill(const std::vector<Engine::Handle<Cell>>& cells, Extra&... extra) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->Show(i < ids.size());
            if (i < ids.size())
                cells[i]->Set(extra..., ids[i]);
        }
    }

    std::vector<int> ids;
};
