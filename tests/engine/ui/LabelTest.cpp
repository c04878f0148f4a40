/*
 * Checks labels by their text, their line count and the pixels they draw. One label at a time is
 * built from a string of XML attributes, the UI is drawn into an image, and the inked region or
 * the raw bytes are compared. Language and font replacement are set for the engine as a whole, not
 * for one label, so the tests switch them around a live label and expect it to follow. The last
 * test counts rasterisations instead, by driving the renderer frame by frame.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Pixels.h"
#include "engine/ui/Font.h"
#include "tests/support/ScreenTest.h"

using namespace Engine;

namespace {

class Labels : public ScreenTest {
protected:
    // Destroys the label before it, so that a picture shows only the new one. If the new label
    // cannot be built, the handle is left empty.
    Label& Make(std::string_view fields) {
        if (label)
            label->Object().Destroy();
        label = BuildUi(fmt::format("<Label {}/>", fields)).Get<Label>();
        return *label;
    }

    static Image Shot() { return Camera::RenderToImage(Camera::OnScreen(), Screen::Width(), Screen::Height()); }

    // Around the pixels that are drawn, in UI units.
    static Rect Ink() {
        const auto [x, y, width, height] = Pixels::InkedRegion(Shot());
        return {Vec2(x + 1, y + 1) - OnScreen({0, 0}), Vec2(x + width - 1, y + height - 1) - OnScreen({0, 0})};
    }

    // Around the pixels that are drawn less than that far to the left of the label's origin.
    static Rect InkLeftOfOrigin(int width) {
        const Image shot = Shot();
        const Vec2 origin = OnScreen({0, 0});
        const int left = static_cast<int>(origin.x) - width;
        const auto [x, y, inkWidth, height] = Pixels::InkedRegion(shot.Block(left, 0, width, shot.Height()));
        return {Vec2(left + x + 1, y + 1) - origin, Vec2(left + x + inkWidth - 1, y + height - 1) - origin};
    }

    // The count is a running total, not that of this frame alone.
    static std::int64_t DrawFrame() {
        Renderer::BuildFrame();
        Renderer::DrawFrame();
        return Renderer::GetStatistics().rasterCount;
    }

    Handle<Label> label;
};

TEST_F(Labels, AKeyFollowsTheLanguageUntilATextIsSet) {
    Make(R"(key="common.cancel" text="")");
    EXPECT_EQ(label->Text(), "Cancel");
    const Image english = Shot();

    Localization::SetLanguage("ru");
    EXPECT_EQ(label->Text(), "Отмена");
    EXPECT_NE(Shot().Bytes(), english.Bytes());

    // A text set by hand cuts the label loose from its key, so the switch back to English does not
    // touch it. The key itself is remembered, and setting it again ties the label to the language
    // once more.
    label->SetText("");
    Localization::SetLanguage("en");
    EXPECT_EQ(label->Text(), "");
    label->SetKey(label->Key());
    EXPECT_EQ(Shot().Bytes(), english.Bytes());

    EXPECT_THROW(label->SetKey("no.such.key"), Error);
    EXPECT_THROW(Localization::SetLanguage("xx"), Error);
    EXPECT_THROW(Make(R"(key="no.such.key")"), Error);
}

TEST_F(Labels, AWrittenTextIsWrittenAgainAfterASwitchOfLanguage) {
    Make(R"(key="common.cancel")");
    int writes = 0;
    label->SetTextFrom([&writes] {
        ++writes;
        return "#" + Localization::Language();
    });
    // Reading the text twice must not call the function twice: two languages make two calls in
    // all.
    EXPECT_EQ(label->Text(), "#en");
    EXPECT_EQ(label->Text(), "#en");
    Localization::SetLanguage("ru");
    EXPECT_EQ(label->Text(), "#ru");
    EXPECT_EQ(writes, 2);

    // A plain text drops the function, and so does a key further down. Otherwise the next switch
    // of language would write over them.
    label->SetText("7");
    Localization::SetLanguage("en");
    EXPECT_EQ(label->Text(), "7");
    label->SetTextFrom([] { return Localization::Language(); });
    label->SetKey("common.cancel");
    Localization::SetLanguage("ru");
    EXPECT_EQ(label->Text(), "Отмена");
}

// Numbers in Russian are grouped with one.
TEST_F(Labels, ANoBreakSpaceDrawsAsASpaceAndKeepsANumberOnOneLine) {
    Font& reference = Font::Get("Fonts/FontRef_Normal");
    const char* families[] = {"Quicksand", "Noto Sans", "Noto Sans Thai", "Noto Sans CJK SC"};
    for (const char* family : families) {
        SCOPED_TRACE(family);
        const std::string path = fmt::format("Fonts/Spaced{}", &family - families);
        Resources::Provide(path + ".xml", fmt::format(R"(<Font family="{}"/>)", family));
        reference.SetReplacement(Font::Get(path));
        Make(R"(text="12 345" size="60")");
        const Image spaced = Shot();
        // Not a raw string, because the escape for the no-break space would stay as plain
        // characters in one. The picture must match that of an ordinary space byte for byte.
        Make("text=\"12\u00A0345\" size=\"60\"");
        EXPECT_EQ(Shot().Bytes(), spaced.Bytes());
    }
    // The replacement outlasts the label it was tried on, so the Latin font is put back before
    // lines are counted.
    reference.SetReplacement(Font::Get("Fonts/Local/Font_Normal_latin"));

    // The box is too narrow for the whole number at size 60. An ordinary space lets it break into
    // two lines, but a no-break space does not, so the label has to shrink instead.
    Make(R"(text="12 345" size="60" width="150" height="200")");
    EXPECT_EQ(label->LineCount(), 2);
    Make("text=\"12\u00A0345\" size=\"60\" width=\"150\" height=\"200\"");
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_LT(label->FittedFontSize(), 60);
}

TEST_F(Labels, WrapThenShrinkToStayInTheirBox) {
    // Wrapping is tried before shrinking. The same words take two lines in a box 80 high, but
    // shrink to one where the height is 0. Chinese may break between characters, while the Korean
    // and Thai samples without a space stay on one line and shrink.
    const struct {
        const char* language;
        const char* text;
        int height;
        int lines;
        bool shrinks;
    } cases[] = {
        {"en", "Slide", 80, 1, false},
        {"en", "Slide the blocks aside", 80, 2, false},
        {"en", "Slide the blocks aside", 0, 1, true},
        {"en", "Slide the blocks aside and let the cat out", 60, 2, true},
        {"ru", "Достопримечательность", 80, 1, true},
        {"zh-cn", "滑动方块让小猫走到出口", 80, 2, false},
        {"ko", "고양이를탈출시켜주세요", 80, 1, true},
        {"th", "เลื่อนบล็อก เพื่อให้แมวออก", 80, 2, false},
        {"th", "เลื่อนบล็อกเพื่อให้แมวออก", 80, 1, true},
        {"th", "ที่ /tmp/cats/privacy.html", 80, 2, false},
    };
    for (const auto& [language, text, height, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        Localization::SetLanguage(language);
        Make(fmt::format(R"(text="{}" size="30" width="220" height="{}" outline="3")", text, height));
        EXPECT_EQ(label->LineCount(), lines);
        EXPECT_EQ(label->FittedFontSize() < 30, shrinks);
        const Rect ink = Ink();
        // Half of the width of 220, with one unit to spare, and the outline has to fit in as well.
        EXPECT_GE(ink.min.x, -111);
        EXPECT_LE(ink.max.x, 111);
        // A label that shrank must still fill most of the width, so that one made far too small
        // fails too.
        EXPECT_GT(ink.Size().x, shrinks ? 190 : 60);
    }
}

TEST_F(Labels, EveryScriptSitsInTheMiddleOfItsLine) {
    for (const char* text : {"HOME", "2048", "ПЕТЯ", "國家", "확인", "ホーム", "ตกลง"}) {
        Make(fmt::format(R"(text="{}" size="60")", text));
        EXPECT_NEAR(Ink().Center().y, 0, 5) << text;
    }
}

// Chinese and Japanese set it full width in the middle of the line, and a Latin face on the baseline. The text around
// it decides, or its language where it stands alone.
TEST_F(Labels, TheEllipsisSitsWhereItsLanguageSetsIt) {
    // The Chinese line that ends in Wi-Fi expects low dots although its language is Chinese,
    // because the text next to the dots is Latin. The dots that stand alone differ only by font
    // and language.
    const struct {
        const char* font;
        const char* language;
        const char* text;
        bool inTheMiddle;
    } cases[] = {
        {"Font_Normal_ja", "ja", "読み込み中…", true},
        {"Font_Header_ja", "ja", "…", true},
        {"Font_Normal_no", "zh-cn", "正在加载视频…", true},
        {"Font_Header_no", "zh-tw", "載入中……", true},
        {"Font_Normal_no", "zh-cn", "…", true},
        {"Font_Normal_no", "zh-cn", "连接 Wi-Fi…", false},
        {"Font_Normal_no", "vi", "Đang tải…", false},
        {"Font_Header_no", "ru", "Загрузка…", false},
        {"Font_Normal_no", "ru", "…", false},
        {"Font_Normal_ko", "ko", "불러오는 중…", false},
        {"Font_Normal_latin", "en", "Loading…", false},
    };
    Font& reference = Font::Get("Fonts/FontRef_Normal");
    for (const auto& [font, language, text, inTheMiddle] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", font, text));
        reference.SetReplacement(Font::Get(fmt::format("Fonts/Local/{}", font)));
        Localization::SetLanguage(language);
        // The text ends at the origin, so only the last dots lie to its left.
        Make(fmt::format(R"(text="{}" size="60" pivot="1 0.5")", text));
        const Rect ink = InkLeftOfOrigin(25);
        // The line is centred on y 0, so dots in its middle have their centre near 0, and dots on
        // the baseline lie at least 12 below it.
        if (inTheMiddle)
            EXPECT_NEAR(ink.Center().y, 0, 5);
        else
            EXPECT_LT(ink.Center().y, -12);
        // Letters and figures keep the Latin face either way.
        Make(R"(text="Cat 42" size="60")");
        const Image latin = Shot();
        // The font is changed under the same label, so equal bytes mean that the font of the case
        // drew these characters just as the Latin one does.
        reference.SetReplacement(Font::Get("Fonts/Local/Font_Normal_latin"));
        EXPECT_EQ(Shot().Bytes(), latin.Bytes());
    }
    reference.SetReplacement(Font::Get("Fonts/Local/Font_Normal_latin"));
}

TEST_F(Labels, AlignInTheBoxThatThePivotPlaces) {
    // This pivot puts the origin at the top left corner of the box, which then spans 0 to 200
    // across and -100 to 0 down. Hence the right edge at 200 and the middle at -50. Without a
    // pivot the box is centred, so its left edge is at -100.
    Make(R"(text="HH" width="200" height="100" pivot="0 1" align="right")");
    EXPECT_NEAR(Ink().max.x, 200, 4);
    EXPECT_NEAR(Ink().Center().y, -50, 1.5);
    Make(R"(text="HH" width="200" align="left")");
    EXPECT_NEAR(Ink().min.x, -100, 4);
}

TEST_F(Labels, FollowTheReferenceFontAndTheLanguagesOwnCharacterForms) {
    // Simplified and traditional Chinese share these code points but draw them differently, so
    // only the language can change the picture.
    Make(R"(text="骨直" size="60")");
    Localization::SetLanguage("zh-cn");
    const Image simplified = Shot();
    Localization::SetLanguage("zh-tw");
    EXPECT_NE(Shot().Bytes(), simplified.Bytes());

    label->SetText("Cat");
    const Image before = Shot();
    Resources::Provide("Fonts/Other.xml", R"(<Font family="Noto Sans"/>)");
    Font& reference = Font::Get("Fonts/FontRef_Normal");
    reference.SetReplacement(Font::Get("Fonts/Other"));
    EXPECT_NE(Shot().Bytes(), before.Bytes());
    reference.SetReplacement(Font::Get("Fonts/Local/Font_Normal_latin"));
    // A font that stood in for itself would never lead to a real one, so this is refused.
    EXPECT_THROW(reference.SetReplacement(reference), Error);
}

TEST_F(Labels, APopInOrATintDoesNotRasteriseAgainButANewRestingScaleDoes) {
    Make(R"(text="Perfect")");
    for (int frame = 1; frame <= 20; ++frame) {
        // The scale grows from 0.06 to 1.2 and the colour changes with it, while the same text is
        // set again. None of this may add to the single rasterisation of the first frame.
        label->Object().SetLocalScale(Vec3(frame * 0.06f));
        label->color = {frame / 20.0f, 0, 0, frame / 20.0f};
        label->SetText("Perfect");
        ASSERT_EQ(DrawFrame(), 1);
    }
    // Once the scale has stayed at 1.2 for some frames, the text is rasterised exactly once more
    // for that size.
    for (int frame = 0; frame < 20; ++frame)
        DrawFrame();
    EXPECT_EQ(DrawFrame(), 2);
}

} // namespace
