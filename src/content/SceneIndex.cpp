/*
 * Ties each value of SceneIndex to the function that builds its scene, by way of a callback that
 * ends in one switch. BuildIndex counts from the same enum, where Boot is 0 and Arena1 is 5.
 */
#include "content/SceneIndex.h"

#include "content/battle/scene/ArenaScene.h"
#include "content/boot/BootScene.h"
#include "content/menu/MainMenuScene.h"
#include "content/roulette/RouletteScene.h"
#include "content/tutorial/TutorialScene.h"
#include "engine/scene/Scenes.h"

namespace Content {

namespace {

void BuildScene(SceneIndex scene)
{
    // There is no default, so an enumerator without a case here would build nothing.
    switch (scene) {
    case SceneIndex::Boot:
        return BuildBootScene();
    case SceneIndex::Tutorial:
        return BuildTutorialScene();
    case SceneIndex::MainMenu:
        return BuildMainMenuScene();
    case SceneIndex::BattleLoading:
        return BuildBattleLoadingScene();
    case SceneIndex::Arena1:
    case SceneIndex::Arena2:
    case SceneIndex::Arena3:
        return BuildArenaScene(scene);
    case SceneIndex::Roulette:
        return BuildRouletteScene();
    }
}

} // namespace

void RegisterScenes()
{
    for (const SceneIndex scene : Engine::EnumValues<SceneIndex>()) {
        // The scene is captured by value, since the loop variable is gone once the loop ends.
        Engine::Scenes::Register(std::string(Engine::EnumName(scene)), [scene] { BuildScene(scene); });
    }
}

} // namespace Content
