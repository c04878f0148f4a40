#pragma once

#include <vector>

// The stage screens' questions about kinds of level, answered from TableLevelPack.
namespace Tarnex::EnumUtil {

// Of type "normal"; a hard pack is not.
bool IsLevel(int levelID);
// Of type "travel".
bool IsTheme(int levelID);

std::vector<int> GetAllStageType();
std::vector<int> GetAllThemeType();
int GetLevelCount();

template <class List>
std::vector<int> ConvertToNumberArray(const List& list) {
    std::vector<int> numbers;
    for (const auto element : list)
        numbers.push_back(static_cast<int>(element));
    return numbers;
}

} // namespace Tarnex::EnumUtil
