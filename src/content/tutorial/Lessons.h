#pragma once

#include "content/tutorial/Tutorials.h"
#include "content/ui/Builder.h"
#include "game/menus/tutorial/TutorialController.h"

namespace Game {
class TutorialObjectCore;
class TutorialSequence;
} // namespace Game

namespace Content {

/// Writes a tutorial, one step after another.
class Lessons {
public:
    /// Makes the controller, on a root object of that name, with Quorby's voice.
    explicit Lessons(std::string_view tutorialName);

    Game::TutorialController& Controller;

    /// Appends a step that shows and hides one object: that of the objective, which gives the lesson's hint.
    template <class Objective>
    Objective& Add(Lesson lesson)
    {
        auto& objective = AddStep(lesson).Add<Objective>();
        GiveHint(objective, lesson);
        return objective;
    }

    /// A step that only says its hint.
    Game::TutorialSequence& AddRemark(Lesson lesson);
    /// Hides `object` until the latest step's objective wakes, so that it cannot be used up unseen. It stays
    /// afterwards.
    void Reveal(Engine::SceneObject& object);
    Game::TutorialStep& Latest() { return Controller.Steps.back(); }

private:
    Engine::SceneObject& AddStep(Lesson lesson);
    static void GiveHint(Game::TutorialObjectCore& objective, Lesson lesson);
};

/// The scene's info bar, as a speech panel with the four icons.
void AddHintBar(const Ui::Builder& screen);

} // namespace Content
