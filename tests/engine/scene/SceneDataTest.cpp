/*
 * Checks how scenes are built from XML: templates with parameters, references between objects, and
 * the messages for faulty input. The fixture provides a few templates as resources, and a small
 * registered component shows which values reached its fields. Faulty documents must throw an error
 * that tells where the fault is and leave the scene root without children.
 */
#include "engine/scene/Fields.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

struct Wired : Component {
    int number = 0;
    Color color;
    Handle<SceneObject> object;
    std::vector<Handle<Wired>> peers;

    // Ties the attribute names used in the XML to the members. The types cover a number, a colour,
    // a reference and a list of references, each with its own way of being read.
    void DeclareFields(Fields& fields) override {
        fields.Add("number", number);
        fields.Add("color", color);
        fields.Add("object", object);
        fields.Add("peers", peers);
    }
};

// Built before the tests run, and makes the tag known to the loader. A tag without a registration
// is reported as an unknown component.
const Registration<Wired> registration;

class SceneData : public SceneTest {
protected:
    // Card has one parameter without a default, rows, which each use must give, while gap is
    // worked out from it. Nosy names an object that is not its own, and Loop uses itself, so both
    // of these are meant to fail.
    SceneData() {
        Resources::Provide("Card.xml", R"(<Object name="Card" x="1" y="2">
            <Param name="rows"/><Param name="gap" default="{rows * 10}"/><Param name="icon" default=""/>
            <Wired number="7" color="#ff000080" object="Body"/>
            <Object name="Icon" if="{icon}"/>
            <Object name="Body">
                <Repeat var="i" count="{rows}"><Object name="Row{i + 1}" y="{-(i + 1) * gap / 2}"/></Repeat>
                <Content/>
            </Object>
        </Object>)");
        Resources::Provide("Nosy.xml", R"(<Object><Wired object="Outside"/></Object>)");
        Resources::Provide("Loop.xml", R"(<Object><Object template="Loop"/></Object>)");
    }
};

TEST_F(SceneData, ATemplateTakesParametersOverridesAndContent) {
    SceneObject& card = Build(
        R"(<Object template="Card" rows="2" y="5" layer="UI"><Wired number="8"/><Object name="Extra"/></Object>)");

    // The x comes from the template and the y from the place of use.
    EXPECT_EQ(card.LocalPosition(), Vec3(1, 5, 0));
    EXPECT_EQ(card.FindChild("Icon"), nullptr);
    // Two rows make the gap 20. The second row has i = 1, so its y is -(1 + 1) * 20 / 2 = -20.
    EXPECT_EQ(card.FindNearest("Row2")->LocalPosition().y, -20);
    // The extra child lands where the template has its Content tag, and takes the layer given to
    // the outermost object.
    EXPECT_EQ(card.FindChild("Body/Extra")->GetLayer(), Layer::UI);
    // The Wired tag at the place of use changes the template's component and adds no second one:
    // the number becomes 8 and the colour stays. Its last two digits, 80, are hexadecimal for an
    // alpha of 128.
    ASSERT_EQ(card.Components().size(), 1u);
    EXPECT_EQ(card.Get<Wired>().number, 8);
    EXPECT_EQ(card.Get<Wired>().color, Color::FromBytes(255, 0, 0, 128));
}

TEST_F(SceneData, AReferenceTakesTheNearestObjectAndACopyAimsItAtTheCopy) {
    // There are two objects called Mark, and the one in the user's own row must win over the one
    // that stands first in the document. In the list of peers, a dash is an empty handle and a dot
    // is the component's own object.
    SceneObject& root = Build(R"(<Object><Object name="Mark"/><Object name="Far"><Wired/></Object>
        <Object name="Row"><Object name="Mark"/><Object name="User"><Wired object="Mark" peers="Far, -, ."/></Object></Object>
    </Object>)");
    SceneObject& row = *root.FindChild("Row");

    // The copy is placed inside the row it was made from, so both hold a Mark. References within
    // the copied part must follow the copy, while the one to Far, which lies outside it, still
    // names the original.
    for (SceneObject* each : {&row, &row.Clone(&row)}) {
        Wired& user = each->FindChild("User")->Get<Wired>();
        EXPECT_EQ(user.object.Get(), each->FindChild("Mark"));
        EXPECT_EQ(user.peers, (std::vector<Handle<Wired>>{root.FindChild("Far")->Get<Wired>(), nullptr, user}));
    }
}

TEST_F(SceneData, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {R"(<Wombat/>)", ".xml:2: unknown component <Wombat>"},
        {R"(<Wired numbr="1"/>)", R"(.xml:2: Wired has no field "numbr")"},
        {R"(<Wired number="1.5"/>)", R"(.xml:2: Wired.number: "1.5" is not a whole number)"},
        {R"(<Wired color="puce"/>)", R"(.xml:2: Wired.color: "puce" is not a colour)"},
        {R"(<Wired peers="Outside"/>)", "Outside has no Wired"},
        {R"(<Object x="{wide}"/>)", R"(.xml:2: unknown parameter "wide")"},
        {R"(<Object template="Gone"/>)", ".xml:2: missing resource Gone.xml"},
        {R"(<Object template="Card"/>)", R"(.xml:2): the parameter "rows" is not given)"},
        {R"(<Object template="Card" rows="1" cols="2"/>)", R"(.xml:2: the template has no parameter "cols")"},
        {R"(<Object template="Nosy"/>)", R"(no object "Outside")"},
        {R"(<Object template="Loop"/>)", "contains itself"},
        {R"(<Object x=1/>)", ".xml:2: "},
    };
    for (const auto& [line, expected] : cases) {
        const std::string xml = fmt::format("<Object><Object name=\"Outside\"/>\n{}</Object>", line);
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<Error>(testing::HasSubstr(expected)));
        // Outside stands before the fault, and it must not be left in the scene either.
        EXPECT_TRUE(Scene::Root().Children().empty()) << line;
    }
}

} // namespace
