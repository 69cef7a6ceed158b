/*
 * Turns the hints of the tutorial data into steps of a TutorialController, and builds the info
 * bar. Each step gets a child object of the controller that is off at first, listed to wake after
 * the hint's delay and to go when the step is done. The objective put on that object carries the
 * hint's text, icon and voice. Steps are kept in the order of the calls, so whatever adjusts the
 * latest one has to come before the next is added.
 */
#include "content/tutorial/Lessons.h"

#include "content/ui/Icons.h"
#include "game/menus/tutorial/TutorialSequence.h"
#include "torvelin/audio/AudioSettingsTracker.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float BAR_HEIGHT = 216.0f;
constexpr float ICON_SIZE = 170.0f;

} // namespace

Lessons::Lessons(std::string_view tutorialName)
    : Controller(SceneObject::Create(std::string(tutorialName)).Add<TutorialController>())
{
    Controller.TutorialName = tutorialName;
    AddSfxSource(Controller.GetObject());
}

TutorialSequence& Lessons::AddRemark(Lesson lesson)
{
    auto& sequence = Add<TutorialSequence>(lesson);
    sequence.Duration = Tutorials().Hints.at(lesson).Seconds;
    return sequence;
}

void Lessons::Reveal(SceneObject& object)
{
    object.SetActive(false);
    // Needs a step to exist already. Its front entry is the objective's own object, which AddStep
    // lists first, so with a hint delay of 0.4 `object` wakes at 0.4 too.
    const float delay = Latest().ObjectsToActivate.front().ActivateDelay;
    Latest().ObjectsToActivate.push_back({.ObjectToActivate = object, .ActivateDelay = delay});
}

SceneObject& Lessons::AddStep(Lesson lesson)
{
    const Hint& hint = Tutorials().Hints.at(lesson);
    SceneObject& object = Controller.GetObject().AddChild(Format("Lesson{}", EnumName(lesson)));
    Controller.Steps.emplace_back().EventIndex = hint.Event;
    // Off before the objective is added, so GiveHint fills in an objective whose object is not
    // active yet.
    object.SetActive(false);
    Latest().ObjectsToActivate.push_back({.ObjectToActivate = object, .ActivateDelay = hint.Delay});
    Latest().ObjectsToDeactivateWhenDone.push_back({.ObjectToActivate = object});
    return object;
}

void Lessons::GiveHint(TutorialObjectCore& objective, Lesson lesson)
{
    const Hint& hint = Tutorials().Hints.at(lesson);
    objective.HaveInfo = true;
    objective.InfoText = hint.Text;
    objective.IconType = hint.Icon;
    objective.YPosition = hint.Y;
    objective.HaveAudio = true;
    objective.AudioClip = hint.Voice;
}

void AddHintBar(const Ui::Builder& screen)
{
    const UiTheme& theme = Theme();
    const auto place = screen.Group("InfoBar").Size(theme.PopupWidth, BAR_HEIGHT).Pin(Align::Bottom);
    place.Add<InfoBar>();

    // A card, which unlike a panel lets a drag through to the joystick.
    const auto bar = place.Card("Bar", theme.Panel).Radius(theme.PanelRadius).PopsIn().Outlined(theme.GoldText);
    // The left margin keeps the text clear of the icon, which starts one gap from the edge and
    // needs another gap after it.
    bar.Label("", theme.HeadingFont)
        .Size(Ui::FILL, Ui::FILL)
        .Margin({.Left = ICON_SIZE + 2 * theme.Gap, .Right = theme.Gap})
        .TextAlign(Align::Left)
        .Wrapped();

    const auto icons = bar.Group("Icons").Size(ICON_SIZE).At(Align::Left, theme.Gap).Pulses(0.04f);
    const auto addIcon = [&](InfoBarIconType type, const Icons::Picture& sprite) {
        const auto icon = icons.Icon(sprite, ICON_SIZE);
        icon.Add<InfoBarSprite>().IconType = type;
        return icon;
    };
    addIcon(InfoBarIconType::Stop, Icons::HintStop);
    addIcon(InfoBarIconType::You, Icons::FighterHead);
    addIcon(InfoBarIconType::Down, Icons::Arrow).Turn(180).Tint(theme.Yellow.Main);
    addIcon(InfoBarIconType::Think, Icons::HintThink);
}

} // namespace Content
