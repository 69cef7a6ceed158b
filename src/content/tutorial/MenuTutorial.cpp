#include "content/tutorial/MenuTutorial.h"

#include "content/equipment/EquipmentPage.h"
#include "content/menu/MenuScreen.h"
#include "content/scenes/SceneBasics.h"
#include "content/tutorial/ClickOverlay.h"
#include "content/tutorial/Lessons.h"
#include "content/wiring/Wiring.h"
#include "engine/save/SaveStore.h"
#include "game/menus/tutorial/ClickObjectives.h"
#include "game/menus/tutorial/TutorialSequence.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/buttons/ClickOverlay.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr std::string_view TUTORIAL_NAME = "TutorialUI";

std::string SaveKeyOf(Lesson lesson) { return Format("{}_{}", TUTORIAL_NAME, EnumName(lesson)); }

void SetNeeded(std::initializer_list<Lesson> lessons, bool areNeeded)
{
    for (const Lesson lesson : lessons) {
        SaveStore::Save(SaveKeyOf(lesson), !areNeeded);
    }
}

/// A tap that only opened a panel is undone by a new start, and a purchase by a crash, so the steps' saved flags are
/// set by what the player really has. Steps that could not be done count as done.
void SkipWhatIsNotNeeded()
{
    const EquipmentList& items = PlayerEquipmentInventory::Instance()->Inventory;
    // The hand points at the grid's first card, whatever that is.
    const bool hasOnlyAWeapon = items.size() == 1 && items.front()->GetEquipmentType() == EquipmentType::Weapon;
    const bool mustEquip = hasOnlyAWeapon && !items.front()->IsEquipped;
    const bool mustLevel = hasOnlyAWeapon && items.front()->Level() == 1 && items.front()->CanUpgrade();

    SetNeeded({Lesson::OpenEquipment, Lesson::OpenBattle}, mustEquip || mustLevel);
    SetNeeded({Lesson::PickWeapon, Lesson::Equip}, mustEquip);
    SetNeeded({Lesson::OpenWeapon, Lesson::LevelUp, Lesson::ClosePanel}, mustLevel);
}

/// Writes the steps that are a tap on the overlay.
struct TapLessons {
    Lessons& Steps;
    ClickOverlayController& Overlay;

    /// Of a kind that finds its own target.
    template <class Objective>
    Objective& Add(Lesson lesson) const
    {
        auto& objective = Steps.Add<Objective>(lesson);
        objective.Overlay = Overlay;
        Steps.Latest().CanSave = true;
        Steps.Latest().SaveKey = SaveKeyOf(lesson);
        return objective;
    }

    void Add(Lesson lesson, Ref<TorvelinButton> button) const
    {
        OnMoment(Add<TutorialClickButton>(lesson).GetObject(), ExecutionTime::Enabled)
            .Connect(Overlay, [&overlay = Overlay, button] { overlay.SetTargetButton(button); });
    }
};

} // namespace

void AddMenuTutorial(const MenuScreen& menu, const EquipmentPage& equipment)
{
    if (TutorialController::IsCompleted(TUTORIAL_NAME)) {
        return;
    }
    const auto screen = Ui::Builder::Screen("MenuTutorial", ScreenOrder::TUTORIAL);
    screen.Group("TutorialBlocker").BlocksTouches();
    Lessons lessons(TUTORIAL_NAME);
    const TapLessons taps{lessons, AddClickOverlay(screen)};
    AddHintBar(screen);
    OnMoment(screen.Object(), ExecutionTime::Enabled).Connect(screen.Object(), SkipWhatIsNotNeeded);

    lessons.AddRemark(Lesson::MenuWelcome);
    taps.Add(Lesson::OpenEquipment, menu.Tab(MenuTab::Equipment).Button);
    taps.Add<TutorialClickEquipment>(Lesson::PickWeapon);
    taps.Add(Lesson::Equip, equipment.Info.Equip);
    taps.Add<TutorialClickEquipedWeapon>(Lesson::OpenWeapon);
    taps.Add(Lesson::LevelUp, equipment.Info.LevelUp);
    taps.Add(Lesson::ClosePanel, equipment.Info.Close);
    taps.Add(Lesson::OpenBattle, menu.Tab(MenuTab::Battle).Button);
    taps.Add(Lesson::Play, menu.Page(MenuTab::Battle).Find("Play"));
}

} // namespace Content
