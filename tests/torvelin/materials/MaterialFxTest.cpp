/*
 * Runs flash, blink, greyscale and material swap effects on a small character and reads the
 * results from its body renderer. A ring marked to be ignored shares the same material and must
 * stay unchanged.
 */
#include "torvelin/materials/MaterialFx.h"

#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class MaterialFxTest : public Testing::EngineTest {
protected:
    float BodyValue(ShaderProperty property) const { return Body->SharedMaterial().GetFloat(property); }

    Material& Skin = Assets::Add<Material>("Skin");
    Ref<MeshRenderer> Body;
    Ref<MeshRenderer> Ignored;
    // Must stay the last member: its callback uses Skin and assigns Body and Ignored, which have
    // to be constructed by then.
    MaterialFx& Fx = Make<MaterialFx>([this](MaterialFx& fx) {
        Skin.SetFloat("_HSV_S", 0.8f);
        fx.GetObject().AddChild("Weapon").Add<MeshRenderer>();
        Body = fx.GetObject().AddChild("Body").Add<MeshRenderer>();
        Body->SetMaterial(Skin);
        Ignored = fx.GetObject().AddChild("Ring").Add<MeshRenderer>();
        Ignored->SetMaterial(Skin);
        Ignored->GetObject().Add<IgnoreMaterialFx>();
    });
};

TEST_F(MaterialFxTest, AFlashEndsOnItsColourUnlessItFlickersAndReturns)
{
    // The effects must cope with a renderer that was destroyed after the component was made.
    Fx.GetObject().FindChild("Weapon")->DestroyImmediately();
    const std::tuple<int, bool, float> cases[] = {{3, true, 0.0f}, {3, false, 0.6f}, {0, true, 0.6f}};
    for (const auto& [flicks, returns, endStrength] : cases) {
        Fx.ChangeColor({1, 0, 0, 1}, flicks, 0.1f, 0.6f, returns);
        EXPECT_EQ(BodyValue("_FlashRange"), 0.0f);
        RunFor(0.5f);
        // With 0.1 s each way, the third flick peaks at 0.5 s and is back at 0.6 s, or stays up
        // when it does not return.
        EXPECT_NEAR(BodyValue("_FlashRange"), 0.6f, 0.04f);
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(BodyValue("_FlashRange"), endStrength);
    }
    EXPECT_EQ(Ignored->SharedMaterial().GetFloat("_FlashRange"), 0.0f);
}

TEST_F(MaterialFxTest, BlinkingStartsHiddenAndEndsAsAsked)
{
    const std::tuple<int, bool, const char*> cases[] = {
        {3, false, ".#.#.##"}, {3, true, ".#.#..."}, {1, true, "......."}};
    for (const auto& [flicks, staysHidden, expected] : cases) {
        Fx.MakeInvisible(flicks, 0.1f, staysHidden);
        // 0.1 s is six frames, so starting three frames in puts the samples in the middle of the
        // intervals. Three flicks hide the body in intervals 1, 3 and 5.
        Step(3);
        std::string seen;
        for (int i = 0; i < 7; ++i) {
            seen += Body->IsEnabled() ? '#' : '.';
            Step(6);
        }
        EXPECT_EQ(seen, expected);
    }
    EXPECT_TRUE(Ignored->IsEnabled());
}

TEST_F(MaterialFxTest, RevertingUndoesGreyHidingAndASwappedMaterial)
{
    Fx.MakeGreyscale(0.2f);
    RunFor(0.3f);
    EXPECT_EQ(BodyValue("_HSV_S"), 0.0f);
    Fx.MakeInvisible(1, 0, true);
    Fx.SetMaterial(Assets::Add<Material>("Ice", Shader::Unlit));
    EXPECT_EQ(Body->SharedMaterial().Shader, Shader::Unlit);

    Fx.RevertToOriginal();

    EXPECT_TRUE(Body->IsEnabled());
    EXPECT_EQ(Body->SharedMaterial().Shader, Shader::Toon);
    // 0.8 is the saturation given to Skin before the component was made.
    EXPECT_EQ(BodyValue("_HSV_S"), 0.8f);
}

} // namespace
