/*
 * Drives a scrolling list that shows many records on a few reused rows, in a running scene with
 * real drags and wheel turns. NumberRow remembers the id of the record it was last given, so the
 * tests can tell which records are drawn and where. Fill() sets the records and lets some frames
 * pass; Seen(), RowOf() and HeightOf() then read the result from the scene. Most positions follow
 * from the offset of the list, at 100 units a record.
 */
#include "shell/lists/ScrollViewBase.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiPanel.h"
#include "tools/playtest/driver/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>

using Engine::Vec2;
using testing::ElementsAre;

namespace {

struct NumberRow : ScrollViewItemBase {
    // Counts for the rows of both lists together, so a test sets it to 0 before it counts.
    static inline int timesDrawn = 0;
    int drawn = -1;

    void SetData(Record record) override {
        // The record is moved into the base, so its id can be read only afterwards, through
        // GetDataID().
        ScrollViewItemBase::SetData(std::move(record));
        drawn = GetDataID();
        ++timesDrawn;
    }
};

struct NumberList : ScrollViewBase {};

// These let the scene data below name the two types as <NumberRow> and <NumberList>.
const Engine::Registration<NumberRow> rowRegistration;
const Engine::Registration<NumberList> listRegistration;

// Ids equal positions, from 0 to count - 1, which lets the tests work out where a record lies.
ScrollViewBase::Records Numbers(int count) {
    ScrollViewBase::Records records;
    for (int id = 0; id < count; ++id)
        records.push_back(std::make_shared<ScrollViewItemBase::DataBase>(id));
    return records;
}

// Two lists with rows of 100 units behind windows of 350: an upright one, and a carousel.
class RecyclingList : public testing::Test {
protected:
    RecyclingList() {
        Engine::Resources::Provide("Test/Row.xml", R"(
            <Object name="Row">
              <NumberRow moveLimitMark="Limit"/>
              <Object name="Face"/>
              <Object name="Limit" x="-30"/>
            </Object>)");
        Engine::Resources::Provide("Scenes/Lists.xml", R"(
            <Object name="Lists" layer="UI">
              <Object name="UiCamera"><Camera layer="UI" width="720"/></Object>
              <Object name="Upright" template="Ui/List" width="400" height="350" rowHeight="100" softness="0">
                <NumberList scrollView="View" wrapContent="Rows" scrollbar="Bar" itemTemplate="Test/Row"/>
              </Object>
              <Object name="Carousel" y="-500">
                <NumberList scrollView="View" wrapContent="Rows" itemTemplate="Test/Row" distLimit="200"
                            itemDistanceAct="true" centerMark="Carousel" maxDistanceMark="Far"/>
                <Object name="Far" x="200"/>
                <Object name="View">
                  <UiPanel clipSize="350 100"/>
                  <ScrollView movement="horizontal"/>
                  <Object name="Rows"><WrapContent itemSize="100"/><CenterOnChild/></Object>
                </Object>
              </Object>
            </Object>)");
        // `game` is built before this body, when its scene is not yet provided, so the scene can
        // load no earlier than this step. Init() needs the loaded list.
        game.Step();
        List().Init();
    }

    NumberList& List() { return game.Get("Upright").Get<NumberList>(); }

    void Fill(int count, bool resetPos = true) {
        List().SetDataList(Numbers(count), resetPos, {});
        game.Step(3);
    }

    std::vector<NumberRow*> Rows(std::string_view list = "Upright") { return game.Get(list).FindAllBelow<NumberRow>(); }

    // A record has a row only near the window. Asking for one farther off throws, which fails the
    // test.
    Engine::SceneObject& RowOf(int id, std::string_view list = "Upright") {
        for (NumberRow* row : Rows(list)) {
            if (row->drawn == id)
                return row->Object();
        }
        throw Engine::Error("no row shows {}", id);
    }
    float HeightOf(int id) { return RowOf(id).Position().y; }

    // What is drawn in the window, from the top.
    std::vector<int> Seen() {
        std::vector<NumberRow*> rows = Rows();
        // Half the window and half a row make 175 + 50 = 225. A row whose centre is within 224
        // therefore shows at least one unit.
        std::erase_if(rows, [](NumberRow* row) { return std::abs(row->Object().Position().y) > 224; });
        // Reused rows change places, so their order in the tree says nothing about their order on
        // the screen.
        std::ranges::sort(rows, {}, [](NumberRow* row) { return -row->Object().Position().y; });
        std::vector<int> ids;
        std::ranges::transform(rows, std::back_inserter(ids), &NumberRow::drawn);
        return ids;
    }

    // Where a row lies when it touches the top of the window, and the bottom.
    static constexpr float TOP = 125;
    // Half the window less half a row: 175 - 50 = 125.
    static constexpr float BOTTOM = -125;

    Driver game{{.firstScene = "Lists"}};
};

TEST_F(RecyclingList, AThousandRecordsScrollOnAScreenfulOfRows) {
    Fill(1000);
    EXPECT_THAT(Seen(), ElementsAre(0, 1, 2, 3));
    const Vec2 middle = game.PointOf("Upright");

    // The drag itself covers 200 units, or two rows. A first row above 4 shows that the list ran
    // on after the release.
    game.Drag(middle - Vec2(0, 100), middle + Vec2(0, 100), 0.1);
    game.Wait(3);
    const std::vector<int> flung = Seen();
    EXPECT_GT(flung.front(), 4);
    // A row reused wrongly would leave a gap or a repeated id.
    for (std::size_t i = 1; i < flung.size(); ++i)
        EXPECT_EQ(flung[i], flung[i - 1] + 1);

    // Far more than the list can scroll, so it must stop at its end: 999 at -125 and 996 at 175,
    // still partly in sight.
    game.TurnWheel(middle, -1000);
    game.Wait(2);
    EXPECT_THAT(Seen(), ElementsAre(996, 997, 998, 999));
    EXPECT_NEAR(HeightOf(999), BOTTOM, 0.5);
    EXPECT_EQ(List().GetScrollbarValue(), 1);
    EXPECT_EQ(game.Get("Upright").FindAllBelow<NumberRow>(Engine::Search::All).size(), 7u);
}

TEST_F(RecyclingList, RowsAndBarFollowTheNumberOfRecords) {
    // At most seven rows exist. The bar appears once the records outgrow the window: 4 make 400
    // units, above 350, while 3 make 300. The fills run on one list, so the last also checks that
    // rows come back after an empty one.
    const struct {
        int records;
        std::size_t rows;
        bool bar;
    } cases[] = {{30, 7, true}, {4, 4, true}, {3, 3, false}, {1, 1, false}, {0, 0, false}, {30, 7, true}};
    for (const auto& fill : cases) {
        Fill(fill.records);
        EXPECT_EQ(Rows().size(), fill.rows) << fill.records;
        EXPECT_EQ(game.IsShown("Upright/Bar"), fill.bar) << fill.records;
    }
    List().Clear();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RecyclingList, ARecordIsBroughtIntoViewByTheShortestMove) {
    Fill(1000);
    NumberRow::timesDrawn = 0;
    // Record 500 lies below the window, so the shortest move ends with it at the bottom edge.
    // Seven drawings mean that the list jumped there without drawing the records between.
    List().SortToShowPerfectly(500);
    EXPECT_FLOAT_EQ(HeightOf(500), BOTTOM);
    EXPECT_EQ(NumberRow::timesDrawn, 7);
    EXPECT_NEAR(List().GetScrollbarValue(), 0.5, 0.01);

    // 499 and 500 are wholly in view and 1000 is past the last id, so none of them moves the list.
    for (const int leftAlone : {499, 500, 1000})
        List().SortToShowPerfectly(leftAlone);
    EXPECT_FLOAT_EQ(HeightOf(500), BOTTOM);

    // 497 lies at 175, half cut off by the top edge, so the list moves by 50 units.
    List().SortToShowPerfectly(497);
    EXPECT_FLOAT_EQ(HeightOf(497), TOP);
}

TEST_F(RecyclingList, ARefillKeepsThePositionAsFarAsTheRecordsAllow) {
    Fill(30);
    List().SortToShowPerfectly(20);
    Fill(40, false);
    EXPECT_FLOAT_EQ(HeightOf(20), BOTTOM);
    // Ten records are 1000 units long, so the offset falls from 1750 to its new limit of 650, with
    // the last record at the bottom.
    Fill(10, false);
    EXPECT_FLOAT_EQ(HeightOf(9), BOTTOM);

    List().RemoveData(7);
    game.Step(3);
    // Records 8 and 9 close the gap, but the offset has not been drawn back to the new limit of
    // 550, where record 5 would show too.
    EXPECT_THAT(Seen(), ElementsAre(6, 8, 9));

    Fill(2, false);
    EXPECT_FLOAT_EQ(HeightOf(0), TOP);
}

TEST_F(RecyclingList, TheLaterOfTwoPendingFillsStays) {
    std::vector<std::size_t> rowsWhenSet;
    // Both callbacks run, in order, and each finds the rows of its own fill, although Clear() is
    // called before any frame.
    for (const int count : {6, 2})
        List().SetDataList(Numbers(count), true, [&] { rowsWhenSet.push_back(Rows().size()); });
    List().Clear();
    game.Step(3);
    EXPECT_THAT(rowsWhenSet, ElementsAre(6, 2));
}

TEST_F(RecyclingList, AResizedWindowKeepsThePlaceAndFindsTheNewStart) {
    Fill(30);
    List().Move(1500);
    auto& panel = game.Get("Upright/View").Get<Engine::UiPanel>();
    const auto resize = [&](float height) {
        // Keeping the centre moves both edges: with a height of 450 the top edge rises by 50, and
        // so does the place of the topmost row.
        panel.SetClipRect(Engine::Rect::Around(panel.ClipRect()->Center(), {400, height}));
    };
    resize(450);
    List().Move(100);
    EXPECT_FLOAT_EQ(HeightOf(16), TOP + 50);
    // An offset of 1500 + 100, divided by the length of 30 records less the window's height.
    EXPECT_NEAR(List().GetScrollbarValue(), 1600.0 / (3000 - 450), 0.001);

    resize(350);
    Fill(30);
    EXPECT_FLOAT_EQ(HeightOf(0), TOP);
}

TEST_F(RecyclingList, ACarouselCentresSwellsAndSpreadsItsRows) {
    auto& carousel = game.Get("Carousel").Get<NumberList>();
    std::vector<int> focused;
    carousel.onFocusItem = [&](ScrollViewItemBase& item) { focused.push_back(item.GetDataID()); };
    carousel.InitCenteredOn(Numbers(20), 18, true);
    game.Step(3);
    // No frame runs between these calls, so each counts from the last target. The second finds no
    // record after 19 and reports no focus.
    carousel.CenterOnNext();
    carousel.CenterOnNext();
    carousel.CenterOnPrev();
    game.Wait(1);
    EXPECT_THAT(focused, ElementsAre(18, 19, 18));

    const struct {
        int id;
        // The scales fit 1 + (1 - d / 200)² up to the limit of 200: a distance of 100 gives 1.25,
        // and 300 gives 1. The shift grows toward the 30 units of the "Limit" mark: 30 * 100 / 200
        // = 15, and no more than 30 beyond "Far", to the row's own side.
        float x, scale, shift;
    } rows[] = {{18, 0, 2, 0}, {19, 100, 1.25f, 15}, {15, -300, 1, -30}};
    for (const auto& expected : rows) {
        Engine::SceneObject& row = RowOf(expected.id, "Carousel");
        EXPECT_NEAR(row.Position().x, expected.x, 0.1);
        EXPECT_NEAR(row.LocalScale().x, expected.scale, 0.01);
        EXPECT_NEAR(row.FindChild("Face")->LocalPosition().x, expected.shift, 0.1);
    }
}

} // namespace
