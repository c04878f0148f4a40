/*
 * Checks reading members by name, searching a scene tree and switching a row of objects on and
 * off. Kitten serves the first two: it declares its fields and its property under names, and it
 * can point to a mother, which gives paths something to step through. The searches depend on which
 * objects are active, so the tests hide some of them first.
 */
#include "engine/scene/Fields.h"
#include "foundation/objects/ObjectExtension.h"
#include "foundation/objects/SceneObjectExtension.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Tarnex;
using Engine::SceneObject;
using Objects = SceneTest;

struct Kitten : Engine::Component, PropertyOwner {
    void DeclareFields(Engine::Fields& fields) override {
        fields.Add("age", age);
        fields.Add("mother", mother);
    }
    void DeclareProperties(Properties& properties) override {
        // Worked out from age on each read, so it has no stored value to go stale. It captures
        // this and must not be called after the Kitten is gone.
        properties["months"] = [this] { return age * 12; };
    }

    int age = 0;
    Engine::Handle<Kitten> mother;
};

Kitten& MakeKitten(int age, SceneObject* parent = nullptr) {
    Kitten& kitten = SceneObject::Create("Kitten", parent).Add<Kitten>();
    kitten.age = age;
    return kitten;
}

TEST_F(Objects, MembersAreReadByNameAndByPath) {
    using namespace ObjectExtension;
    Kitten& kitten = MakeKitten(1);
    kitten.mother = MakeKitten(4);
    EXPECT_EQ(GetField<int>(kitten, "age"), 1);
    // The path follows the handle to the mother first and then reads her property: 4 × 12 = 48.
    EXPECT_EQ(GetNestedObject<int>(kitten, "mother.months"), 48);

    // Fields and properties are looked up apart, so a property's name is not found as a field, nor
    // a field's name as a property.
    EXPECT_THAT([&] { GetField<int>(kitten, "months"); },
                testing::ThrowsMessage<FieldNotFoundException>(
                    "Couldn't find a field with the name of 'months' inside of the object 'Kitten'"));
    EXPECT_THROW(GetProperty<int>(kitten, "age"), PropertyNotFoundException);
    EXPECT_THROW(GetNestedObject<int>(kitten, "mother.name"), PropertyOrFieldNotFoundException);
    // The mother has no mother herself, so the path breaks at an empty handle, which is a
    // different error from an unknown name.
    EXPECT_THROW(GetNestedObject<int>(kitten, "mother.mother.age"), Engine::Error);
}

TEST_F(Objects, SearchesPassOverInactiveObjectsUnlessAskedNotTo) {
    using namespace SceneObjectExtension;
    Kitten& top = MakeKitten(1);
    Kitten& hidden = MakeKitten(2, &top.Object());
    Kitten& shown = MakeKitten(3, &top.Object());
    hidden.Hide();
    // The hidden kitten also matches and comes first, but it is inactive and passed over.
    EXPECT_EQ(GetFirst<Kitten>(top.Object(), [](const Kitten& kitten) { return kitten.age > 1; }), &shown);

    const SceneObject& leaf = SceneObject::Create("Leaf", &hidden.Object());
    // The leaf itself was not hidden, but its parent was. With true the search stops at that
    // parent; with false it climbs on to the top.
    EXPECT_EQ(GetComponentInParent<Kitten>(leaf, true), &hidden);
    EXPECT_EQ(GetComponentInParent<Kitten>(leaf, false), &top);
}

TEST_F(Objects, ARowIsSwitchedAtOrUpToAnIndex) {
    std::vector<Engine::Handle<SceneObject>> row(4);
    for (auto& star : row)
        star = SceneObject::Create("Star");
    const struct {
        bool onlyOne, reversed;
        std::string_view expected;
    } cases[] = {{true, false, ".*.."}, {true, true, "*.**"}, {false, false, "**.."}, {false, true, "..**"}};
    // The row is not reset between cases, so each call has to set all the items, both on and off.
    // The index of 1 means that item alone or the items up to it, and reversed swaps on and off.
    for (const auto& [onlyOne, reversed, expected] : cases) {
        SceneObjectExtension::ToggleItems(row, 1, onlyOne, reversed);
        std::string shown;
        for (const auto& item : row)
            shown += item->IsActive() ? '*' : '.';
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
