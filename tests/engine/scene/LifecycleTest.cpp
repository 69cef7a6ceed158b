/*
 * Pins down the order in which components hear their hooks, as text. Each test component appends
 * its name and the hook to one shared diary, and taking the diary out empties it, so that a check
 * sees only what came since the last one. Functions set on a component run inside its hooks and
 * let tests destroy objects at awkward moments. The application is stepped frame by frame, as
 * destruction and scene changes wait for the end of a frame.
 */
#include "engine/core/Static.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Writes each hook it hears into a shared diary.
class Diarist final : public Component {
public:
    // Keeps a reference to the diary, which has to outlive the component, and sets the rank by
    // which hooks are ordered.
    Diarist(std::string& diary, std::string name, int order = 0) : _diary(diary), _name(std::move(name)), _rank(order)
    {
    }

    // Start out as functions that do nothing, so the hooks can call them without a check.
    std::function<void()> InUpdate = [] {};
    std::function<void()> InDisabled = [] {};

    int Order() const override { return _rank; }

private:
    void Note(const char* hook) { _diary += _name + hook + ' '; }
    void Created() override { Note(":created"); }
    void Enabled() override { Note(":enabled"); }
    void Started() override { Note(":started"); }
    void Destroyed() override { Note(":destroyed"); }
    void Quitting() override { Note(":quit"); }
    void Spawned() override { Note(":spawned"); }
    void Despawned() override { Note(":despawned"); }
    void FocusChanged(bool) override { Note(":focus"); }

    void Disabled() override
    {
        // Noted before the function runs, as that may destroy objects and add entries of their
        // own, which must come after this one.
        Note(":disabled");
        InDisabled();
    }

    void Update() override
    {
        Note(":update");
        InUpdate();
    }

    std::string& _diary;
    std::string _name;
    int _rank;
};

/// Comes before the application among the fixture's bases, so that it outlives the last hook.
struct DiaryHolder {
    std::string Diary;
};

// Bases are destroyed in reverse, so the application goes first and its last hooks still find the
// diary.
class LifecycleTest : public DiaryHolder, public Testing::EngineTest {
protected:
    std::string Read() { return std::exchange(Diary, ""); }
    Diarist& Add(const char* name) { return SceneObject::Create(name).Add<Diarist>(Diary, name); }
};

TEST_F(LifecycleTest, ATemplateWakesAfterItIsBuiltByOrderThenCreation)
{
    Build("Root", [&](SceneObject& root) {
        root.Add<Diarist>(Diary, "a");
        root.AddChild("Child").Add<Diarist>(Diary, "early", -1);
        // Switched off while its object is active, so it is created but not enabled. The one on
        // the inactive object below hears nothing at all.
        root.Add<Diarist>(Diary, "off").SetEnabled(false);
        SceneObject& hidden = root.AddChild("Hidden");
        hidden.SetActive(false);
        hidden.Add<Diarist>(Diary, "hidden");
        EXPECT_EQ(Read(), "");
    });
    // Rank -1 puts `early` first although it was added second. All are created before the first is
    // enabled, so an enabled hook can rely on its neighbours.
    EXPECT_EQ(Read(), "early:created a:created off:created early:enabled a:enabled ");
    Step();
    EXPECT_EQ(Read(), "early:started a:started early:update a:update ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences)
{
    const Ref<Diarist> first = Add("a");
    const Ref<Diarist> second = Add("b");
    Step();
    Read();
    // Runs in the update of `a`, before that of `b`. The diary still has `b:update`, because the
    // destruction waits for the end of the frame.
    first->InUpdate = [&] { second->GetObject().Destroy(); };
    Step();
    EXPECT_EQ(Read(), "a:update b:update b:disabled b:destroyed ");
    EXPECT_FALSE(second);

    // The error stays inside the one callback, and names its object.
    Add("c");
    // The function on `a` still uses the emptied reference, so its update now fails. `c` comes
    // after it and must be updated all the same.
    Step();
    EXPECT_TRUE(TakeError("Missing object: Diarist [Diarist on a]"));
    EXPECT_TRUE(Read().ends_with("c:update "));
}

TEST_F(LifecycleTest, AHookMayDestroyItsOwnParentAtOnce)
{
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Diarist> child = parent.AddChild("Child").Add<Diarist>(Diary, "a");
    child->InUpdate = [&] { child->GetObject().DestroyImmediately(); };
    // Destroys the parent while its child is halfway through its own destruction. The child is
    // reached twice, but must hear each hook once.
    child->InDisabled = [&] { parent.DestroyImmediately(); };
    Step(2);
    EXPECT_EQ(Read(), "a:created a:enabled a:started a:update a:disabled a:destroyed ");
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNextIsCreatedButKeptObjectsStay)
{
    const int next = Scenes::Register("Next", [&] { Add("new"); });
    Scenes::OnLoaded().Connect(*this, [&] { Diary += "loaded "; });
    Add("a");
    Add("b");
    const Ref<Diarist> kept = Add("kept");
    kept->GetObject().KeepAcrossLoads();

    Scenes::LoadInBackground(next);
    Step();
    // The background load has not taken effect yet after one frame, and no scene was loaded
    // before.
    EXPECT_EQ(Scenes::ActiveIndex(), Scenes::NONE);
    Read();
    Step();
    // The whole old scene is disabled before any of it is destroyed, and that is done before the
    // new one is created. `kept` appears only in the update.
    EXPECT_EQ(Read(), "a:update b:update kept:update a:disabled b:disabled a:destroyed b:destroyed "
                      "new:created new:enabled loaded ");
    EXPECT_EQ(SceneObject::FindAny<Diarist>(), kept);
    EXPECT_THROW(Scenes::Load(7), std::out_of_range);
}

TEST_F(LifecycleTest, QuittingTakesDownTheSceneBeforeTheServicesAndForgetsStatics)
{
    // Static on purpose: the object lives on through the relaunch, so the 0 below shows that its
    // value was reset.
    static Static<int> counter;
    *counter = 5;
    Add("service").GetObject().KeepAcrossLoads();
    Add("a");
    Read();
    Relaunch();
    // All hear the quit before anything is disabled. Then the scene goes first, so that its
    // objects can still use the kept ones as they end.
    EXPECT_EQ(Read(), "service:focus a:focus service:quit a:quit a:disabled a:destroyed service:disabled "
                      "service:destroyed ");
    EXPECT_EQ(*counter, 0);
}

TEST_F(LifecycleTest, ATemplateThatThrowsLeavesNothingBehind)
{
    const Prefab broken("Broken", [&](SceneObject& object) {
        object.Add<Diarist>(Diary, "a");
        // An empty template cannot be instantiated, so this throws after a component has already
        // been added.
        Prefab().Instantiate();
    });
    EXPECT_THROW(broken.Instantiate(), MissingObjectError);
    EXPECT_TRUE(SceneObject::Roots().empty());
    Add("b");
    // The half-built object was never woken, so it must not show up in the diary either.
    EXPECT_EQ(Read(), "b:created b:enabled ");
}

TEST_F(LifecycleTest, ATemplatesSampleGoesAtTheSceneChangeAfterItsLastCopy)
{
    const int next = Scenes::Register("Next", [] {});
    auto prefab = std::make_optional<Prefab>("Sampled", [&](SceneObject& object) { object.Add<Diarist>(Diary, "s"); });
    Prefab copy = *prefab;
    const Ref<SceneObject> sample = prefab->Sample();
    // Copies of a template share one sample.
    EXPECT_EQ(&copy.Sample(), sample.Get());

    prefab.reset();
    Scenes::Load(next);
    Step();
    // The scene has changed, but a copy of the template is left and keeps the sample.
    EXPECT_TRUE(sample);

    copy = Prefab();
    Step();
    // The last copy is gone, yet a frame alone does not remove the sample; the scene change below
    // does.
    EXPECT_TRUE(sample);
    Scenes::Load(next);
    Step();
    EXPECT_FALSE(sample);
}

TEST_F(LifecycleTest, ThePoolReusesAnObjectWithoutItsOldScaleTweensOrTimer)
{
    const Prefab prefab("Pooled", [&](SceneObject& object) {
        object.GetTransform().SetLocalScale(2.0f);
        object.Add<Diarist>(Diary, "p");
    });
    SceneObject& first = Pool::Spawn(prefab, {1, 2, 3});
    Tweens::Scale(first.GetTransform(), 9.0f, 1.0f);
    // Still has to run when the object is despawned by hand a frame later. If it were left
    // running, it would take the object away from its next user.
    Pool::Despawn(first, 0.5f);
    Step();
    Pool::Despawn(first);
    // A second call changes nothing: the diary has `p:despawned` once.
    Pool::Despawn(first);
    EXPECT_EQ(Read(), "p:created p:enabled p:spawned p:started p:update p:despawned p:disabled ");

    EXPECT_EQ(&Pool::Spawn(prefab, {4, 5, 6}), &first);
    // The first object is in use again, so the pool has to make another.
    EXPECT_NE(&Pool::Spawn(prefab), &first);
    // Outlasts both the 0.5 s timer and the 1 s tween towards 9. The object must still be out, at
    // the scale of 2 its template gave it.
    RunFor(1.0f);
    EXPECT_TRUE(Pool::IsSpawned(first));
    EXPECT_EQ(first.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(first.GetTransform().Position(), Vector3(4, 5, 6));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParent)
{
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(2.0f);
    Transform& child = SceneObject::Create("Child").GetTransform();
    child.SetPosition({14, 0, 0});

    child.SetParent(&parent);
    // The child is 4 along x from the parent, which is 2 in the parent's doubled scale. The turn
    // of 90 degrees takes the parent's z to the world's x, so the offset lies on z.
    EXPECT_TRUE(Testing::Near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Testing::Near(child.LossyScale(), Vector3::One()));
    const std::uint32_t version = child.Version();
    // Without the turn the local offset of 2 on z counts double along the world's z, which gives
    // 10, 0, 4. The child's version must change although only the parent was touched.
    parent.SetRotation({});
    EXPECT_TRUE(Testing::Near(child.Position(), {10, 0, 4}));
    EXPECT_NE(child.Version(), version);
    // Would make a loop, as the child already hangs below this parent.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

} // namespace
