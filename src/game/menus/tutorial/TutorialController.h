#pragma once

#include "game/menus/tutorial/TutorialStep.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// Runs its scene's tutorial step by step. The tutorial counts as completed as soon as its last step starts.
class TutorialController final : public Torvelin::TorvelinSingleton<TutorialController> {
public:
    static constexpr std::string_view BASIC_TUTORIAL = "TutorialBasic";

    std::vector<TutorialStep> Steps;
    std::string TutorialName{BASIC_TUTORIAL};
    Torvelin::BoolRef* IsTutorialLevel = nullptr; ///< Optional; cleared as the controller is destroyed.

    static bool IsCompleted(std::string_view tutorialName);

    /// Switches its object off when the tutorial was completed before.
    void Load();
    /// A step that was saved as done is passed over.
    void ActivateStep(int index);
    void MoveToNextStep();
    void DeactivateStep(int index);
    void Save();
    /// Goes to the last step without starting it. The basic tutorial shows the one before instead; any other shuts
    /// down.
    void ForceFinishTutorial();
    /// For authoring: replaces the first three characters of its own and its descendants' names by "01-", "02-"...
    void FixNames();

private:
    void Created() override;
    void Started() override;
    void Destroyed() override;

    int StepCount() const { return static_cast<int>(Steps.size()); }
    bool HasStep(int index) const { return index >= 0 && index < StepCount(); }

    int _currentStep = 0;
};

} // namespace Game
