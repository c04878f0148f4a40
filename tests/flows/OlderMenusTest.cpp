// The menu components that no screen has, each in a small layout over the title.
#include "economy/packs/PanelTest.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/ModeSelectButton.h"
#include "shell/menus/PanelSelectStage.h"
#include "shell/menus/StageScrollView.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

// Registers the layout as a resource and instantiates it without a parent. The root carries the
// given name, so the driver's paths start with it, and the contents refer to their children by the
// names written in the attributes. A caller that builds several layouts in turn has to destroy
// each one itself.
Engine::SceneObject& Build(std::string_view name, std::string_view contents) {
    const std::string path = fmt::format("Test/{}", name);
    Engine::Resources::Provide(
        path + ".xml", fmt::format(R"(<Object name="{}" layer="UI"><UiPanel depth="5"/>{}</Object>)", name, contents));
    return Engine::Template(path).Instantiate(nullptr);
}

TEST(ModeSelectButton, LeadsToItsPackOrToWhatOpensIt) {
    // The offer is the popup expected for a locked pack, and none marks an open one. The open pack
    // has to stay last, because tapping it leaves the title for the stage list, which is awaited
    // only after the loop.
    const struct {
        std::string kind;
        int levelID;
        PopupType offer;
    } cases[] = {
        {"LevelSelectButton", 2, PopupType::lockLevelInfo},
        {"ThemeSelectButton", 101, PopupType::themePurchase},
        {"LevelSelectButton", 1, PopupType::none},
    };
    GameDriver game(Save().AtStage(1, 3));
    UserStorage::OpenLevel = 1;
    for (const auto& [kind, levelID, offer] : cases) {
        const std::string name = kind + std::to_string(levelID);
        SCOPED_TRACE(name);
        Engine::SceneObject& root = Build(name, "<" + kind + R"( btn="Btn" lblStage="Count" lockObj="Lock"
                                                                 selectedObj="Selected" newObj="New"/>
            <Object name="Btn" template="Ui/Button" key="common.ok"/>
            <Object name="Count"><Label/></Object>
            <Object name="Lock"/><Object name="Selected"/><Object name="New"/>)");
        auto& button = root.Get<ModeSelectButtonBase>();
        button.Init(levelID);
        button.Set(2, 50);
        const bool locked = offer != PopupType::none;
        // The lock and the stage count exclude each other, and the selected mark goes with the
        // open pack.
        EXPECT_EQ(game.IsShown(name + "/Lock"), locked);
        EXPECT_EQ(game.IsShown(name + "/Count"), !locked);
        EXPECT_EQ(game.IsShown(name + "/Selected"), !locked);

        game.TapWhenReady(name + "/Btn");
        if (locked) {
            game.WaitForPopup(offer);
            game.Back();
        }
        // Removes the layout so that it does not lie over the next one. In the last round the
        // change of screen still goes on after its button is gone.
        root.Destroy();
    }
    game.WaitForScreen(SceneType::SelectStage);
    EXPECT_EQ(GlobalData::CurLevelID, 1);
}

TEST(PanelSelectStage, NamesThePackOverAListThatIsReadyToFill) {
    GameDriver game(Save().AtStage(1, 3));
    // Set before Init, since the panel takes the pack to name from here.
    GlobalData::CurLevelID = 1;
    Engine::SceneObject& root = Build("Older", R"(<PanelSelectStage lblLevel="Level" stageScrollView="Stages"/>
        <Object name="Level"><Label/></Object>
        <Object name="Stages" template="Ui/List" width="720" height="400" rowHeight="144">
          <StageScrollView scrollView="View" wrapContent="Rows" scrollbar="Bar" itemTemplate="Menus/StageRow"/>
        </Object>)");
    root.Get<PanelSelectStage>().Init();
    // The list is given no data and must make its row items all the same; the few frames give it
    // time to lay them out.
    root.GetBelow<StageScrollView>().SetDatas(true, {});
    game.Step(5);
    EXPECT_EQ(game.Text("Older/Level"), "1");
    EXPECT_FALSE(root.FindAllBelow<StageScrollViewItem>().empty());
}

TEST(PanelTest, OpensAndClosesLikeAnyPopup) {
    GameDriver game;
    auto& panel = Build("Trial", "<PanelTest/>").Get<PanelTest>();
    int closes = 0;
    panel.Init(PopupType::none);
    // The second callback counts closes, so a panel that reported its closing twice would fail as
    // well.
    panel.Open({}, [&] { ++closes; });
    EXPECT_TRUE(game.IsShown("Trial"));
    // The test steps no frame between this call and the checks, so hiding and calling back have to
    // happen at once.
    panel.Close(false);
    EXPECT_FALSE(game.IsShown("Trial"));
    EXPECT_EQ(closes, 1);
}

} // namespace
