/*
 * Carries an arena's index across a scene change in an IntRef. BattleSceneLoader writes it and
 * opens the loading scene; BattleLoadingScreen waits for DELAY, reads it back and loads that arena
 * in the background.
 */
#include "game/battle/flow/BattleLoading.h"

#include "engine/core/Math.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "torvelin/values/ReferenceValues.h"

#include <array>

namespace Game {

using namespace Engine;

namespace {

/// One a second, in turn.
constexpr std::array<std::string_view, 3> LOADING_TEXTS{"Loading", "Loading.", "Loading.."};

} // namespace

void BattleSceneLoader::LoadScene()
{
    // Has to be written before the scene change, since the loading screen takes its arena from
    // this value.
    Require(NextSceneIndexRef, "NextSceneIndexRef").SetValue(NextSceneIndex);
    Scenes::Load(BattleLoadSceneIndex);
}

void BattleLoadingScreen::Enabled()
{
    Tweens::DelayedCall(*this, DELAY, [this] { StartRoutine(LoadArena()); });
}

void BattleLoadingScreen::Update()
{
    if (LoadingText) {
        // Whole seconds modulo 3 pick the text: at 7.4 seconds, 7 % 3 is 1, the text with one dot.
        LoadingText->SetText(LOADING_TEXTS[TruncateToInt(Time::Now()) % LOADING_TEXTS.size()]);
    }
}

Routine BattleLoadingScreen::LoadArena()
{
    Scenes::LoadInBackground(Require(NextSceneIndex, "NextSceneIndex").Value());
    const float startTime = Time::Now();
    while (Scenes::IsLoading() || Time::Now() - startTime < MIN_LOADING_TIME) {
        co_await NextFrame();
    }
}

} // namespace Game
