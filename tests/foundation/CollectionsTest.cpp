/*
 * Checks the list helpers, the dictionary lookups and the least-recently-used cache by what they
 * return. The list tests share the constant NUMBERS, whose repeated 1 gives forward and backward
 * searches different answers; a test that changes a list makes its own. The cache is checked by
 * adding one key more than it can hold.
 */
#include "foundation/collections/DictionaryExtension.h"
#include "foundation/collections/LRUCache.h"
#include "foundation/collections/ListExtension.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace Tarnex;
using namespace Tarnex::ListExtension;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector NUMBERS = {1, 2, 1, 3};

TEST(Lists, QueriesKeepTheOrder) {
    EXPECT_THAT(ListUtil::Except(NUMBERS, std::array{1}), ElementsAre(2, 3));
    EXPECT_THAT(ListUtil::TakeWhile(NUMBERS, [](int n) { return n != 2; }), ElementsAre(1));
    EXPECT_THAT(ListUtil::ReverseRange(2, 3), ElementsAre(2, 1, 0));
    EXPECT_THAT(Add(NUMBERS, 9), ElementsAre(1, 2, 1, 3, 9));
    EXPECT_TRUE(SimilarTo(NUMBERS, std::set{3, 2, 1}));
    EXPECT_FALSE(SimilarTo(NUMBERS, std::set{4, 3, 2, 1}));
    EXPECT_EQ(Join(NUMBERS, ", "), "1, 2, 1, 3");
    EXPECT_THAT(ToIntArray(std::vector<std::string>{"4", "-5"}), ElementsAre(4, -5));
}

TEST(Lists, NoIndexReadsOutsideTheList) {
    const std::vector<int> none;
    // Positions wrap round the list: -1 is the last item, and 5 in a list of four is position 1.
    // An empty list has nothing to wrap to and throws.
    EXPECT_EQ(Get(NUMBERS, -1), 3);
    EXPECT_EQ(Get(NUMBERS, 5), 2);
    EXPECT_THROW(Get(none, 0), Engine::Error);
    EXPECT_THAT(Splice(NUMBERS, 2, 9), ElementsAre(1, 3));
    EXPECT_THAT(Splice(NUMBERS, 9, 1), IsEmpty());
    EXPECT_THAT(ListUtil::Range(0, -1), IsEmpty());
    EXPECT_EQ(Choice(none), std::nullopt);
    EXPECT_EQ(Join(none, ","), "");

    std::vector list = {1, 2};
    // Position 2 is outside the list, so this swap changes nothing and the next one alone gives 2,
    // 1.
    Swap(list, 0, 2);
    Swap(list, 0, 1);
    EXPECT_THAT(list, ElementsAre(2, 1));
}

TEST(Lists, ASearchCoversOnlyItsWindow) {
    EXPECT_EQ(IndexOf(NUMBERS, 1, 1), 2);
    EXPECT_EQ(IndexOf(NUMBERS, 1, 1, 1), -1);
    EXPECT_EQ(LastIndexOf(NUMBERS, 1, 3), 2);
    EXPECT_EQ(LastIndexOf(NUMBERS, 1, 1), 0);
    // The last argument limits how many items are looked at. Two items back from position 3 are 3
    // and 1, so the 2 at position 1 is not reached.
    EXPECT_EQ(LastIndexOf(NUMBERS, 2, 3, 2), -1);
}

TEST(Lists, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With fair shuffles, 200 rounds leave a chance far below one in a billion that one of the six
    // orders is missed.
    for (int i = 0; i < 200; ++i) {
        std::vector list = {1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Maps, ABlankValueDoesNotCountAsBeingThere) {
    const std::map<int, std::optional<std::string>> names = {{1, "Tom"}, {2, ""}, {3, std::nullopt}};
    for (int key = 1; key <= 4; ++key)
        EXPECT_EQ(DictionaryExtension::Has(names, key), key == 1) << key;
    EXPECT_EQ(DictionaryExtension::Get(names, 2, "stray"), "");
    EXPECT_EQ(DictionaryExtension::Get(names, 4, "stray"), "stray");
}

TEST(Cache, DropsTheKeyLeastRecentlyAddedOrRead) {
    using Cache = LRUCache<char, int>;
    // Each case uses a full cache in which 'a' is the older key, then names the key that outlives
    // the adding of 'c'. Reading or assigning through the brackets renews 'a'. Reading the absent
    // 'z' gives 0 and stores nothing, or 'b' would be pushed out too. Adding 'a' again does not
    // renew it.
    const std::pair<std::function<void(Cache&)>, char> cases[] = {
        {[](Cache& cache) { EXPECT_EQ(int{cache['a']}, 1); }, 'a'},
        {[](Cache& cache) { EXPECT_EQ((cache['a'] = 7, cache.Get('a')), 7); }, 'a'},
        {[](Cache& cache) { EXPECT_EQ(int{cache['z']}, 0); }, 'b'},
        {[](Cache& cache) { cache.Add('a', 5); }, 'b'},
        {[](Cache& cache) { cache.Remove('b'); }, 'a'},
    };
    for (const auto& [use, survivor] : cases) {
        Cache cache(2);
        cache.Add('a', 1);
        cache.Add('b', 2);
        use(cache);
        cache.Add('c', 3);
        for (const char key : {'a', 'b', 'c'})
            EXPECT_EQ(cache.Has(key), key == survivor || key == 'c') << key;
    }
}

} // namespace
