/*
 * Exercises the shared value assets and the component that writes them. One test follows a list
 * reference from having no list to holding items, another checks which of a setter's values
 * reaches each kind of reference, and the last checks at which moments setters write. Notices are
 * counted through CountOf, whose result is bound by reference so that it can be read again after
 * later steps.
 */
#include "engine/scene/Scenes.h"
#include "game/progression/values/ValueSetter.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class GameValues : public Testing::ProgressionTest {
protected:
    template <class Kind>
    const Kind& Written()
    {
        Kind& value = Assets::Add<Kind>("Value");
        Make<ValueSetter>([&](ValueSetter& setter) {
            setter.Reference = &value;
            setter.IntValue = 7;
            setter.FloatValue = 2.5f;
            setter.Float01Value = 1.7f;
            setter.BoolValue = true;
            setter.Vector3Value = {1, 2, 3};
            setter.EquipmentSlotListValue.resize(2);
        });
        return value;
    }
};

} // namespace

TEST_F(GameValues, ListExistsFromItsFirstAdditionAndThenAlwaysNotifies)
{
    Boot();
    auto& list = Assets::Add<EquipmentInstanceListRef>("Results");
    const int& notices = CountOf(list.OnValueChanged);
    const auto first = Item(1);
    const auto second = Item(2);

    list.ClearList();
    list.RemoveFromList(first);
    EXPECT_EQ(list.Value(), nullptr);
    EXPECT_EQ(notices, 0);

    list.AddToList(first);
    // One addition to a list that does not exist yet gives two notices.
    EXPECT_EQ(notices, 2);

    // Three more calls bring the notices to five, the removal of an absent item included. The list
    // goes from {first} to {first, second, first}, and removing first takes the front one, leaving
    // {second, first}. Index 2 is then just past the end, and the failed call adds no notice.
    list.RemoveFromList(second);
    list.AddRangeToList({second, first});
    list.RemoveFromList(first);
    EXPECT_EQ(*list.Value(), (EquipmentList{second, first}));
    EXPECT_THROW(list.RemoveAtFromList(2), std::out_of_range);
    EXPECT_EQ(notices, 5);
}

TEST_F(GameValues, SetterWritesTheValueOfItsReferencesKind)
{
    EXPECT_EQ(Written<IntRef>().Value(), 7);
    EXPECT_EQ(Written<FloatRef>().Value(), 2.5f);
    EXPECT_EQ(Written<Float01Ref>().Value(), 1);
    EXPECT_TRUE(Written<BoolRef>().Value());
    EXPECT_EQ(Written<Vector3Ref>().Value(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Written<EquipmentSlotListRef>().Value()->size(), 2u);
    // Written fills in no list of equipment instances, so this kind of reference stays without
    // one.
    EXPECT_EQ(Written<EquipmentInstanceListRef>().Value(), nullptr);
}

TEST_F(GameValues, SetterWritesAtItsChosenMomentOnly)
{
    std::vector<const int*> writes;
    Ref<SceneObject> setters;
    Scenes::Load(Scenes::Register("Setters", [&] {
        setters = SceneObject::Create("Setters");
        for (const SetTime moment :
             {SetTime::OnCreated, SetTime::OnEnabled, SetTime::OnStarted, SetTime::OnSceneLoaded}) {
            auto& setter = setters->Add<ValueSetter>();
            setter.SetOn = moment;
            setter.Reference = &Assets::Add<IntRef>("Value");
            writes.push_back(&CountOf(setter.Reference->OnValueChanged));
        }
    }));
    const auto counts = [&] { return std::vector{*writes[0], *writes[1], *writes[2], *writes[3]}; };
    const int emptyScene = Scenes::Register("Empty", [] {});
    App().ApplySceneChange();
    // The scene is applied but no frame has run, so the OnStarted setter has not written yet.
    EXPECT_EQ(counts(), (std::vector{1, 1, 0, 1}));

    setters->KeepAcrossLoads();
    Scenes::Load(emptyScene);
    Step();
    EXPECT_EQ(counts(), (std::vector{1, 1, 1, 2}));

    // Switched off during the load, the setters miss it, so the last count stays at 2. Switching
    // them on again adds one write for OnEnabled.
    setters->SetActive(false);
    Scenes::Load(emptyScene);
    Step();
    setters->SetActive(true);
    EXPECT_EQ(counts(), (std::vector{1, 2, 1, 2}));
}
