/*
 * Tests the overlay elements of the screen: the full-screen colour effect, the info bar, icons
 * that fly to a target, and floating texts. The fixture puts the effect image over the whole
 * screen, so a hit test at a single point tells whether input is blocked. The other tests build
 * their own elements on the same screen.
 */
#include "engine/effects/FloatingNumber.h"
#include "engine/effects/UiParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiQueries.h"
#include "support/UiTest.h"
#include "torvelin/hud/FloatingTextSpawner.h"
#include "torvelin/hud/FlyingIcons.h"
#include "torvelin/hud/InfoBar.h"
#include "torvelin/hud/ScreenEffects.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class HudTest : public Testing::UiTest {
protected:
    HudTest()
    {
        Effects.ScreenEffectImage = AddBlock(Screen, Length::Expand(), Length::Expand());
        // The effects get their image first and start with this step.
        Step();
    }

    static bool IsInputBlocked() { return static_cast<bool>(UiQueries::HitTest({600, 600})); }

    ScreenEffects& Effects = Screen.GetObject().Add<ScreenEffects>();
};

TEST_F(HudTest, AFadeBlocksInputUntilItEndsOrAFlashCancelsIt)
{
    Effects.Fade(Color::Black(), 1.0f);
    RunFor(0.5f);
    // Halfway through, the fade is at its most opaque. It still blocks input at 0.9 seconds and
    // lets go by 1.1.
    EXPECT_NEAR(Effects.ScreenEffectImage->Color.A, 1.0f, 0.01f);
    RunFor(0.4f);
    EXPECT_TRUE(IsInputBlocked());
    RunFor(0.2f);
    EXPECT_FALSE(IsInputBlocked());

    Effects.Fade(Color::Black(), 1.0f);
    // The flash takes over in the same frame: it sets its own colour and frees input at once,
    // without waiting for the fade's second to pass.
    Effects.Flash(Color::White(), 0.4f, 0.2f);
    EXPECT_EQ(Effects.ScreenEffectImage->Color, Color::White().WithAlpha(0.4f));
    EXPECT_FALSE(IsInputBlocked());
    RunFor(0.5f);
    EXPECT_EQ(Effects.ScreenEffectImage->Color, Color::Clear());
}

TEST_F(HudTest, AShownInfoBarTakesNewTextsButKeepsItsIcon)
{
    // With no bar in the scene this call must simply do nothing.
    InfoBar::ActivateInfoBar("No bar yet", InfoBarIconType::Stop);
    auto& holder = AddBlock(Screen, 800, 200);
    auto& text = AddBlock<TextBlock>(holder, 800, 200);
    for (const InfoBarIconType type : EnumValues<InfoBarIconType>()) {
        text.GetObject().AddChild("Icon").Add<InfoBarSprite>().IconType = type;
    }
    // The bar is added last, when the text and icons below it exist, and it hides them until it is
    // activated.
    holder.GetObject().Add<InfoBar>();
    const auto shown = [&] {
        std::string line = text.IsActiveAndEnabled() ? text.Text() : "";
        for (const auto& icon : SceneObject::FindAll<InfoBarSprite>()) {
            line += EnumName(icon->IconType);
        }
        return line;
    };
    EXPECT_EQ(shown(), "");

    InfoBar::ActivateInfoBar("Move ", InfoBarIconType::You);
    InfoBar::ActivateInfoBar("Wait ", InfoBarIconType::Stop);
    // The second call came while the bar was shown, so it changed the text alone. After hiding,
    // the next activation picks its icon anew.
    EXPECT_EQ(shown(), "Wait You");
    InfoBar::DeactivateInfoBar();
    InfoBar::ActivateInfoBar("Wait ", InfoBarIconType::Stop);
    EXPECT_EQ(shown(), "Wait Stop");
}

TEST_F(HudTest, ABurstOfAtMostFifteenIconsStartsOverItsSourceAndAimsAtTheLatestTarget)
{
    auto& target = Assets::Add<TransformRef>("Counter");
    const Prefab coins("Coins", [&](SceneObject& object) {
        auto& icon = object.Add<FlyingUiIcon>();
        icon.Emitter = object.Add<UiParticleEmitter>();
        icon.FlyTarget = &target;
    });
    const Transform& source = Make<Component>([](Component& c) {
                                  c.GetTransform().SetPosition({0, 0, 10});
                              }).GetTransform();
    // A point in the world has no place on the screen without a camera, so no icon is spawned.
    EXPECT_FALSE(FlyingIcons::Spawn(1, coins, source));
    Make<Camera>();

    const Ref<FlyingUiIcon> burst = coins.Sample().GetComponent<FlyingUiIcon>()->Spawn(40, source);
    // The target is set after the burst began, and the icons must still turn to it. Clearing the
    // reference afterwards leaves them on the last target.
    target.SetValue(Screen.GetTransform());
    target.SetToNull();

    EXPECT_EQ(burst->Emitter->ParticlesLeft(), 15);
    EXPECT_EQ(burst->Emitter->AttractorTarget.Get(), &Screen.GetTransform());
    // The source lies straight ahead of the camera, which is the screen centre.
    EXPECT_EQ(CenterOf(*burst->Emitter), Vector2());
    burst->Despawn();
    // The position is given as fractions of the screen: 1 is the right edge, 621 from the centre,
    // and 0.25 lies a quarter of the height below it, 672 of 2688.
    EXPECT_EQ(CenterOf(*FlyingIcons::Spawn(1, coins, Vector2{1, 0.25f})->Emitter), (Vector2{621, -672}));
}

TEST_F(HudTest, AFloatingTextHangsUnscaledUnderItsSpawner)
{
    auto& spawner = Make<FloatingTextSpawner>();
    spawner.Prefab = Prefab("Damage", [](SceneObject& object) { object.Add<FloatingNumber>(); });
    spawner.GetTransform().SetLocalScale(3.0f);

    spawner.Spawn(12.0f);

    // The local scale is exactly 1 under a parent scaled by 3. A text that kept its size in the
    // world would have a third here.
    EXPECT_EQ(spawner.GetTransform().Child(0).LocalScale(), Vector3::One());
    EXPECT_EQ(spawner.GetComponentInChildren<TextBlock>()->Text(), "12");
}

} // namespace
