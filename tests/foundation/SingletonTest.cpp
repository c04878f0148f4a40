/*
 * Checks how the singleton bases find, make, lock and keep their one instance, and where a
 * settings singleton gets its values. The small types here derive from those bases, and the tests
 * reach them through instance(), which takes an instance already in the scene or makes one.
 * Manager and Helper stand for the two lifetimes, one outliving a scene load and one ending with
 * it. The Watched types look at the lock from inside their own creation.
 */
#include "engine/scene/Fields.h"
#include "foundation/singleton/SingletonClass.h"
#include "foundation/singleton/SingletonMB.h"
#include "foundation/singleton/SingletonSO.h"
#include "tests/foundation/LogLines.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using Singletons = SceneTest;

struct Manager : SingletonMB<Manager> {
    // Runs while instance() is still making the object, so the nested call has to find this same
    // object instead of starting a second one.
    void OnCreated() override { seenOnCreation = &instance(); }

    Manager* seenOnCreation = nullptr;
};

struct Helper : Tarnex::SingletonMB2<Helper> {};

// Whether another thread finds the type's lock taken while an instance is being made.
template <class Base>
struct Watched : Base {
    // The lock is tried from another thread because a thread that already holds a mutex learns
    // nothing by trying it: a recursive one lets it in, and for a plain one the attempt is
    // undefined. Waiting on get() keeps creation from going on before the answer is in.
    void OnCreated() override {
        lockedMeanwhile = !std::async(std::launch::async, [] {
                               const bool free = Base::syncRoot.try_lock();
                               if (free)
                                   Base::syncRoot.unlock();
                               return free;
                           }).get();
    }

    bool lockedMeanwhile = false;
};
struct LibraryService : Watched<Tarnex::SingletonMB<LibraryService>> {};
struct LibraryHelper : Watched<Tarnex::SingletonMB2<LibraryHelper>> {};
struct GameService : Watched<SingletonMB<GameService>> {};

template <class T>
struct Lives : Tarnex::SingletonSO<T> {
    void DeclareFields(Engine::Fields& fields) override { fields.Add("count", count); }

    // Differs from the 3 in the settings file, so the test can tell a value that was read from one
    // that was left alone.
    int count = 9;
};
struct Written : Lives<Written> {};
struct Unwritten : Lives<Unwritten> {};

class Counter : public Tarnex::SingletonClass<Counter> {
public:
    int count = 0;

private:
    // Lets the base call the private constructor; without it instance() could not build a Counter.
    friend SingletonClass;
    Counter() = default;
};

TEST_F(Singletons, OneIsMadeOnFirstUseEvenIfItAsksForItselfMeanwhile) {
    EXPECT_FALSE(Manager::IsExistInstance());
    Manager& manager = Manager::instance();
    EXPECT_EQ(manager.Object().Name(), "_Manager");
    EXPECT_EQ(manager.seenOnCreation, &manager);
    EXPECT_EQ(Engine::Scene::FindAll<Manager>().size(), 1u);
}

TEST_F(Singletons, OnlyTheLastingKindSurvivesASceneLoad) {
    Manager::instance();
    Helper::instance();
    Engine::Resources::Provide("Scenes/Empty.xml", R"(<Object name="Empty"/>)");
    Engine::Scene::Load("Empty");
    RunFrames();
    EXPECT_TRUE(Manager::IsExistInstance());
    // Asked before instance() below, which would make a new Helper and hide that the old one went
    // with its scene.
    EXPECT_FALSE(Helper::IsExistInstance());
    EXPECT_FALSE(Helper::instance().IsDestroyed());
}

TEST_F(Singletons, OneInTheSceneIsTakenAndASecondReported) {
    const auto log = CollectLogLines();
    const Helper& placed = Engine::SceneObject::Create("First").Add<Helper>();
    Engine::SceneObject::Create("Second").Add<Helper>();
    // Adding the component does not register it: two Helpers exist here, yet none counts as the
    // instance until instance() looks for one.
    EXPECT_FALSE(Helper::IsExistInstance());
    EXPECT_EQ(&Helper::instance(), &placed);
    EXPECT_EQ(&Helper::instance(), &placed);
    // Exactly one line for two calls: the first search reports the surplus Helper, and the second
    // call does not report it again.
    EXPECT_THAT(*log, testing::ElementsAre(testing::StartsWith("[SingletonMB2] Something went really wrong  - ")));
}

TEST_F(Singletons, TheLibrarysOwnAreMadeUnderALockOfTheirType) {
    EXPECT_TRUE(LibraryService::instance().lockedMeanwhile);
    EXPECT_TRUE(LibraryHelper::instance().lockedMeanwhile);
    EXPECT_FALSE(GameService::instance().lockedMeanwhile);
}

TEST_F(Singletons, SettingsComeFromTheirFileOrKeepTheirDefaults) {
    Engine::Resources::Provide("Settings/Written.xml", R"(<Written count="3"/>)");
    EXPECT_EQ(Written::instance().count, 3);
    EXPECT_EQ(Unwritten::instance().count, 9);
}

TEST_F(Singletons, APlainOneCanKeepItsConstructorPrivate) {
    const int before = Counter::instance().count++;
    EXPECT_EQ(Counter::instance().count, before + 1);
}

} // namespace
