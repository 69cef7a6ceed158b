/*
 * The level number picks an entry from the list of skies, starting over at its end, and the
 * entry's material and fog colour go to the scene's current lighting.
 */
#include "torvelin/levels/SkyboxColorController.h"

#include "engine/render/SceneLighting.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

namespace {

/// Where the horizon lies between the top and the bottom of a two-colour sky.
constexpr float HORIZON = 0.45f;

} // namespace

void SkyboxDetail::AutoFogColor()
{
    const Material& sky = Require(SkyboxMaterial, "SkyboxMaterial");
    // A middle colour wins over the blend. A sky with neither that nor both outer colours leaves
    // the fog colour as it was.
    if (sky.HasProperty(MiddleColor)) {
        FogColor = sky.GetColor(MiddleColor);
    } else if (sky.HasProperty(TopColor) && sky.HasProperty(BottomColor)) {
        FogColor = Lerp(sky.GetColor(TopColor), sky.GetColor(BottomColor), HORIZON).WithAlpha(1.0f);
    }
}

int SkyboxColorController::Index() const { return IndexOfLevel(Require(CurrentLevelRef, "CurrentLevelRef").Value()); }

int SkyboxColorController::IndexOfLevel(int level) const
{
    // An empty list must stop here, since the remainder below would divide by zero.
    if (SkyboxDetails.empty()) {
        throw std::out_of_range("There is no sky to choose from");
    }
    // With 4 skies, level 4 gives index 3 and level 5 gives 0 again.
    return (std::max(level, 1) - 1) % static_cast<int>(SkyboxDetails.size());
}

void SkyboxColorController::Show(int index) const
{
    SceneLighting& lighting = SceneLighting::Current();
    lighting.SkyMaterial = SkyboxDetails[index].SkyboxMaterial;
    lighting.FogColor = SkyboxDetails[index].FogColor;
}

} // namespace Torvelin
