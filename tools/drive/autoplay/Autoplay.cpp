/*
 * Plays a battle by letting an Autoplayer decide, then steer through a few frames, over and over.
 * The public variants all end in Play and differ in how a frame is run and in what counts as
 * enough. Play first waits for a player to appear, and stops when the scene changes, the end
 * screen shows or the condition holds.
 */
#include "drive/autoplay/Autoplay.h"

#include "content/battle/BattleShared.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/autoplay/Autoplayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Drive {

namespace {

/// Seconds; the lava ends every battle long before.
constexpr float LONGEST_BATTLE = 600.0f;
constexpr std::string_view END_SCREEN_BUTTON = "Continue";

Ref<Transform> PlayerTransform() { return Content::BattleValues().PlayerTransform->Value(); }

bool IsEndScreenUp() { return Screen::Shows(END_SCREEN_BUTTON); }

void Play(Driver& driver, const std::function<void()>& runFrame, const std::function<bool()>& isEnough)
{
    if (!driver.WaitUntil([] { return static_cast<bool>(PlayerTransform()); })) {
        throw StepFailure("there is no battle to play. " + Screen::Describe());
    }
    Autoplayer player(driver, *PlayerTransform()->GetObject().GetComponent<Game::ActorHealth>());
    const int scene = Scenes::ActiveIndex();
    const float deadline = Time::RealNow() + LONGEST_BATTLE;

    // The conditions are checked once a round, not once a frame, so play can run on for up to
    // REACTION_FRAMES frames after one of them comes true.
    while (Scenes::ActiveIndex() == scene && !IsEndScreenUp() && !isEnough()) {
        if (Time::RealNow() > deadline) {
            throw StepFailure("the battle does not end. " + Screen::Describe());
        }
        player.Decide();
        for (int frame = 0; frame < Autoplayer::REACTION_FRAMES; ++frame) {
            player.Steer();
            runFrame();
        }
    }
    player.LetGo();
    // This frame runs after the thumb is lifted, and even when the loop never did.
    runFrame();
}

} // namespace

bool IsBattleOn() { return PlayerTransform() && !IsEndScreenUp(); }

void Autoplay(Driver& driver)
{
    Autoplay(driver, [&driver] { driver.Step(); });
}

void AutoplayUntil(Driver& driver, std::string_view text)
{
    const auto isShown = [text] { return Screen::Shows(text); };
    Play(
        driver, [&driver] { driver.Step(); }, isShown);
    // Play also returns when the battle ends, so the text is looked for again to tell the two
    // apart.
    if (!isShown()) {
        throw StepFailure("the battle ended before that text showed. " + Screen::Describe());
    }
}

void AutoplayFor(Driver& driver, float seconds)
{
    // The end is fixed before Play waits for a player, so loading counts: of 5 seconds with 2
    // spent loading, 3 are played.
    const auto isOver = [end = Time::RealNow() + seconds] { return Time::RealNow() >= end; };
    Play(
        driver, [&driver] { driver.Step(); }, isOver);
}

void AutoplayToFight(Driver& driver)
{
    // Unlike AutoplayUntil, a battle that ends before this holds is no failure.
    const auto hasTarget = [] {
        const auto detector = PlayerTransform()->GetObject().GetComponentInChildren<Game::EnemyDetector>();
        return detector && detector->ClosestEnemy;
    };
    Play(
        driver, [&driver] { driver.Step(); }, hasTarget);
}

void Autoplay(Driver& driver, const std::function<void()>& runFrame)
{
    Play(driver, runFrame, [] { return false; });
}

} // namespace Drive
