/*
 * Answers questions about level packs from rows that LoadTable reads in one go. List columns stay
 * as text in each row and are taken apart on each call, so a malformed id surfaces when a level is
 * asked for, not while loading. Lookups by level id go through TableRows::At, which throws for an
 * unknown id, while the methods that list ids filter with KeysWhere.
 */
#include "puzzle/tables/TableLevelPack.h"

#include "engine/core/Random.h"
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/CSVUtil.h"

namespace {

// Turns a failed parse into an Error that names the table, the text and the level, so that the bad
// row can be found.
std::vector<int> ReadIds(int levelID, const std::string& text) {
    if (auto ids = FieldText::ToInts(text))
        return std::move(*ids);
    throw Engine::Error("{}: \"{}\" of level {} is not a list of ids", TableLevelPack::FILE_PATH, text, levelID);
}

} // namespace

std::vector<int> TableLevelPack::Data::GetCats() const {
    return ReadIds(ID, Cats);
}

std::vector<int> TableLevelPack::Data::GetCushions() const {
    return ReadIds(ID, Box);
}

std::vector<std::string> TableLevelPack::Data::GetFixedBlocks() const {
    return FieldText::Split(FixedBlock, '|');
}

std::string TableLevelPack::Data::GetBlocksByRandom() const {
    return Engine::Random::Pick(FieldText::Split(Blocks, '|'));
}

void TableLevelPack::LoadTable() {
    // Of rows 1, 2, 1 the last takes the first one's place, leaving two rows, and the repeat is
    // logged. Loading again replaces the rows, so references from GetLevelType or GetLevelTitle
    // must not be kept across it.
    datas.Assign(CSVUtil::Load<Data>(FILE_PATH), [](int id) { Engine::Log::Error(fmt::format("중복된 ID: {}", id)); });
}

int TableLevelPack::GetCushionID(int levelID) const {
    return Engine::Random::Pick(datas.At(levelID).GetCushions());
}

std::string TableLevelPack::GetFixedBlock(int levelID) const {
    return Engine::Random::Pick(datas.At(levelID).GetFixedBlocks());
}

std::vector<int> TableLevelPack::GetAllLevelIdsExceptDaily() const {
    return datas.KeysWhere([](const Data& row) { return row.ID != Constants::LEVEL_ID_DAILY; });
}

std::vector<TableLevelPack::Data> TableLevelPack::GetAllDatas() const {
    std::vector<Data> rows;
    // The ids come from the table itself, so GetData finds a row for each of them.
    for (const int levelID : GetAllLevelIdsExceptDaily())
        rows.push_back(GetData(levelID));
    return rows;
}

std::vector<int> TableLevelPack::GetLevelIds(std::string_view levelType) const {
    return datas.KeysWhere([&](const Data& row) { return row.Type == levelType; });
}

std::vector<int> TableLevelPack::GetTravelLevelIDs() const {
    return GetLevelIds(Constants::LEVEL_TYPE_TRAVEL);
}

std::vector<int> TableLevelPack::GetNomalLevelIDs() const {
    std::vector<int> ids = datas.KeysWhere([](const Data& row) {
        return row.Type == Constants::LEVEL_TYPE_NORMAL || row.Type == Constants::LEVEL_TYPE_HARD;
    });
    // KeysWhere yields the file's order, which need not be that of the ids.
    std::ranges::sort(ids);
    return ids;
}

bool TableLevelPack::HasBuyableTravelLevel() const {
    return std::ranges::any_of(GetTravelLevelIDs(), [this](int levelID) {
        return GameAuthority::Current().IsLevelLocked(levelID) && UserStorage::Coin >= datas.At(levelID).UnlockValue;
    });
}
