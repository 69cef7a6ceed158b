/*
 * Checks the lifetime of two kinds of service: one that is created on demand and survives scene
 * loads, and one that exists only if a scene provides it. Extra copies are destroyed in favour of
 * the registered one.
 */
#include "torvelin/services/Singletons.h"

#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class Lasting final : public TorvelinSingletonPersistent<Lasting> {};
class SceneBound final : public TorvelinSingleton<SceneBound> {};

class EarlyCaller final : public Component {
public:
    Ref<Lasting> Seen;

private:
    void Created() override { Seen = Lasting::Instance(); }
};

using SingletonsTest = Testing::EngineTest;

TEST_F(SingletonsTest, APersistentServiceCreatesItselfOnceAndOutlivesScenesAndTheirCopies)
{
    const Ref<Lasting> service = Lasting::Instance();
    EXPECT_EQ(service->GetObject().Name, "_Lasting");

    Scenes::Load(Scenes::Register("Menu", [] { SceneObject::Create("Copy").Add<Lasting>(); }));
    Step(2);

    ASSERT_TRUE(service);
    EXPECT_EQ(Lasting::Instance(), service);
    EXPECT_EQ(SceneObject::FindAll<Lasting>().size(), 1U);
}

TEST_F(SingletonsTest, AskingBeforeTheScenesCopyHasWokenRegistersThatCopy)
{
    Ref<EarlyCaller> caller;
    Ref<Lasting> copy;
    Scenes::Load(Scenes::Register("Boot", [&] {
        // The caller comes first in the scene, so it asks before the copy has registered itself.
        // Instance must then find the copy instead of creating another, which would cost the copy
        // its place.
        caller = SceneObject::Create("Caller").Add<EarlyCaller>();
        copy = SceneObject::Create("Copy").Add<Lasting>();
    }));
    Step(2);

    ASSERT_TRUE(copy);
    EXPECT_EQ(caller->Seen, copy);
}

TEST_F(SingletonsTest, ASceneServiceIsNeverCreatedAndGoesWithItsScene)
{
    EXPECT_FALSE(SceneBound::Instance());
    const Ref<SceneBound> first = Make<SceneBound>();
    const Ref<SceneBound> second = Make<SceneBound>();
    Step();
    // The newer one goes; the first keeps its registration.
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneBound::Instance().Get(), &*first);

    Scenes::Load(Scenes::Register("Empty", [] {}));
    Step();
    EXPECT_FALSE(SceneBound::Instance());
}

TEST_F(SingletonsTest, NothingIsCreatedAfterQuittingUntilTheNextLaunch)
{
    Lasting::Instance();
    App().Quit();
    // Asking after the quit must give an empty reference instead of creating a new object.
    EXPECT_FALSE(Lasting::Instance());

    Relaunch();
    EXPECT_TRUE(Lasting::Instance());
}

} // namespace
