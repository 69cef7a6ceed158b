/*
 * Makes the objects that scenes have in common: a camera with the UI camera stacked on it, the
 * input objects and an overlay for effects. The camera is returned so that the caller can add to
 * it, as with an audio listener. The wallet is separate, so a scene without payments can leave it
 * out.
 */
#include "content/scenes/SceneBasics.h"

#include "content/progression/Progression.h"
#include "content/ui/Builder.h"
#include "content/wiring/Wiring.h"
#include "engine/render/Camera.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "torvelin/boot/SceneComponents.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/hud/ScreenEffects.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float FADE_IN_SECONDS = 0.35f;

void AddScreenEffects()
{
    const auto overlay = Ui::Builder::Screen("ScreenEffects", ScreenOrder::EFFECTS);
    auto& effects = overlay.Add<ScreenEffects>();
    effects.ScreenEffectImage = overlay.Shape("Flash", Color::Clear());
    // The flash waits for the overlay's start, then takes 0.35 seconds from full strength.
    OnMoment(overlay.Object(), ExecutionTime::Started).Connect(effects, [&effects] {
        effects.Flash(Theme().Ink, 1.0f, FADE_IN_SECONDS);
    });
}

} // namespace

Camera& AddSceneBasics()
{
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Stack.push_back(ScreenSpace::UiCamera());
    camera.BackgroundColor = Theme().Backdrop.Main;

    SceneObject& input = SceneObject::Create("EventSystem");
    input.Add<InputEventSystem>();
    input.Add<SafeEventSystem>();

    AddScreenEffects();
    return camera;
}

void AddWallet()
{
    SceneObject& wallet = SceneObject::Create("Wallet");
    wallet.Add<BalanceManager>();
    // The flag is the one that Progression() holds, so its other readers see the same value.
    wallet.Add<Game::PlayerKeyInventory>().HaveAnyKey = Progression().HaveAnyKey;
}

} // namespace Content
