/*
 * Pairs a cat's friendship points with the goal that applies: the level-up value if it is owned,
 * otherwise the obtain value.
 */
#include "economy/cats/Friendship.h"

#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"

#include <fmt/format.h>

Friendship Friendship::Of(int catID) {
    const TableCat& cats = TableCat::instance();
    return {UserStorage::GetFriendShip(catID),
            UserStorage::HasCat(catID) ? cats.GetLevelUpValue(catID) : cats.GetObtainValue(catID)};
}

float Friendship::Fraction() const {
    // Points past the goal, such as 15 of 12, give 1, and 0 of 0 gives 1 too instead of dividing
    // by zero.
    return points >= goal ? 1 : static_cast<float>(points) / static_cast<float>(goal);
}

std::string Friendship::Text() const {
    return fmt::format("{0}/{1}", points, goal);
}
