/*
 * Sorts the cat ids by what the profile and the cat table say of them, cuts them into rows, and
 * lets each row hand its ids to its buttons.
 */
#include "economy/collection/CatInvenScrollView.h"

#include "economy/collection/CatProfileButton.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"

#include <algorithm>

static const Engine::Registration<CatInvenScrollView> listRegistration;
static const Engine::Registration<CatInvenScrollViewItem> rowRegistration;

ScrollViewBase::Records CatInvenScrollView::GetDatas() {
    const TableCat& cats = TableCat::instance();
    std::vector<int> ids = cats.GetCatIds();
    // Tuples compare from left to right and false sorts before true, hence the negated flags. The
    // minus puts high weights first: two owned cats of weights 5 and 2 compare as -5 and -2.
    std::ranges::sort(ids, {}, [&](int id) {
        return std::tuple(!UserStorage::HasCat(id), !UserStorage::DidCatAppearance(id), -cats.GetHighRewardWeight(id),
                          id);
    });
    return GridRow::Cut(ids, COUNT_PER_VIEW);
}

void CatInvenScrollViewItem::DeclareFields(Engine::Fields& fields) {
    ScrollViewItemBase::DeclareFields(fields);
    fields.Add("catProfileButtons", catProfileButtons);
}

void CatInvenScrollViewItem::SetData(Record record) {
    ScrollViewItemBase::SetData(std::move(record));
    RealData<Data>().Fill(catProfileButtons);
}
