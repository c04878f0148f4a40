#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <string_view>
#include <vector>

// The rows of a content table in file order, found by their member KEY.
template <class Row, int Row::*KEY>
class TableRows {
public:
    explicit TableRows(std::string_view tableName) : tableName(tableName) {}

    // A row whose key is already there takes the earlier row's place, and `onRepeat` is told the key.
    void Assign(std::vector<Row> loaded, void (*onRepeat)(int key) = nullptr) {
        rows.clear();
        for (Row& row : loaded) {
            const auto earlier = std::ranges::find(rows, row.*KEY, KEY);
            if (earlier == rows.end()) {
                rows.push_back(std::move(row));
                continue;
            }
            if (onRepeat)
                onRepeat(row.*KEY);
            *earlier = std::move(row);
        }
    }

    const std::vector<Row>& All() const { return rows; }

    const Row& At(int key) const {
        const auto found = std::ranges::find(rows, key, KEY);
        if (found == rows.end())
            throw Engine::Error("{} has no row {}", tableName, key);
        return *found;
    }

    template <class Predicate>
    std::vector<int> KeysWhere(Predicate wanted) const {
        std::vector<int> keys;
        for (const Row& row : rows) {
            if (wanted(row))
                keys.push_back(row.*KEY);
        }
        return keys;
    }

private:
    std::string_view tableName;
    std::vector<Row> rows;
};
