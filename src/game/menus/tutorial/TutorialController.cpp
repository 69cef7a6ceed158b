/*
 * Runs the steps by index: Created loads, Started activates the current step, and MoveToNextStep
 * hides it, reports it, advances, saves and activates the next. Completion is one latch for each
 * tutorial name, and Load checks it before anything is reported. ForceFinishTutorial jumps to the
 * end of the same path.
 */
#include "game/menus/tutorial/TutorialController.h"

#include "engine/save/SaveStore.h"
#include "game/menus/analytics/AnalyticsInit.h"
#include "game/progression/rewards/RewardHolder.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* STEP_EVENT = "tutorial_step";
constexpr std::size_t NAME_PREFIX_LENGTH = 3;

std::string CompletedKey(std::string_view tutorialName) { return Format("{}Completed", tutorialName); }

// The count is shared by reference and a parent is numbered before its children, so numbers run on
// through the whole tree: root 01, first child 02, that child's first child 03.
void NumberNames(SceneObject& object, int& count)
{
    object.Name = Format("{:02}-{}", ++count, object.Name.erase(0, NAME_PREFIX_LENGTH));
    for (const Transform* child : object.GetTransform().Children()) {
        NumberNames(child->GetObject(), count);
    }
}

} // namespace

bool TutorialController::IsCompleted(std::string_view tutorialName)
{
    // Played again, a tutorial would pay its rewards again.
    return SaveStore::LoadLatch(CompletedKey(tutorialName));
}

void TutorialController::Created()
{
    TorvelinSingleton::Created();
    Load();
}

void TutorialController::Started() { ActivateStep(_currentStep); }

void TutorialController::Destroyed()
{
    if (IsTutorialLevel != nullptr) {
        IsTutorialLevel->SetValue(false);
    }
}

void TutorialController::Load()
{
    if (IsCompleted(TutorialName)) {
        AnalyticsInit::SetCurrentTutorialStep(AnalyticsInit::NO_TUTORIAL_STEP);
        GetObject().SetActive(false);
        return;
    }
    if (TutorialName == BASIC_TUTORIAL) {
        SaveStore::Save(RewardHolder::COMING_FROM_BATTLE_KEY, true);
    }
    // Needs at least one step, as at() throws on an empty list.
    AnalyticsInit::SetCurrentTutorialStep(Steps.at(_currentStep).EventIndex);
}

void TutorialController::ActivateStep(int index)
{
    if (!HasStep(index)) {
        return;
    }
    // A step saved as done still passes through MoveToNextStep, so it is hidden and logged like a
    // played one. With steps 0 and 1 saved, the calls recurse from 0 to 2 and show only step 2.
    // MoveToNextStep advances from _currentStep, whatever the index given here.
    if (Steps[index].IsFinished()) {
        MoveToNextStep();
    } else {
        Steps[index].ActivateObjects();
    }
}

void TutorialController::MoveToNextStep()
{
    if (!HasStep(_currentStep)) {
        return;
    }
    DeactivateStep(_currentStep);

    const int eventIndex = Steps[_currentStep].EventIndex;
    AnalyticsInit::SetCurrentTutorialStep(eventIndex);
    AnalyticsInit::LogEvent(STEP_EVENT, {{STEP_EVENT, eventIndex}});
    Torvelin::EditorDebug::Log(Format("Tutorial Step: {}", eventIndex));

    // After the last step this equals the step count, where HasStep fails and ActivateStep does
    // nothing.
    ++_currentStep;
    Save();
    ActivateStep(_currentStep);
}

void TutorialController::DeactivateStep(int index)
{
    if (HasStep(index)) {
        Steps[index].DeactivateObjects();
    }
}

void TutorialController::Save()
{
    // With five steps the latch is written as _currentStep becomes 4, so leaving during the last
    // step does not bring the tutorial back.
    if (_currentStep >= StepCount() - 1) {
        SaveStore::Save(CompletedKey(TutorialName), true);
        AnalyticsInit::SetCurrentTutorialStep(AnalyticsInit::NO_TUTORIAL_STEP);
    }
}

void TutorialController::ForceFinishTutorial()
{
    _currentStep = StepCount() - 1;
    // Every step is ended, so those with CanSave are also saved as done.
    for (TutorialStep& step : Steps) {
        step.DeactivateObjects();
    }
    if (TutorialName != BASIC_TUTORIAL) {
        // With five steps the basic tutorial shows step 3 here; with a single step there is none
        // before it, and HasStep(-1) prevents the access.
        GetObject().SetActive(false);
    } else if (HasStep(_currentStep - 1)) {
        Steps[_currentStep - 1].ActivateObjects();
    }
    Save();
}

void TutorialController::FixNames()
{
    int count = 0;
    NumberNames(GetObject(), count);
}

} // namespace Game
