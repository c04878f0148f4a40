#pragma once

#include "shell/lists/ScrollViewBase.h"

// A list of level packs, one to a row.
class LevelScrollViewBase : public ScrollViewBase {
protected:
    // Lists the first `limit` of them, from the top.
    void SetPacks(const std::vector<int>& levelIDs, int limit);
};

// The packs of the home tab.
class NormalLevelScrollView final : public LevelScrollViewBase {
public:
    void SetDatas();
};

// The packs of the travel tab.
class TravelLevelScrollView final : public LevelScrollViewBase {
public:
    void SetDatas();
};
