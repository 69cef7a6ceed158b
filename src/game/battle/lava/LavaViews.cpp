/*
 * Passes the lava's state on to what the player sees: the radius goes to a global shader value
 * whenever it changes, and two countdowns are turned into text on every update. Both texts are
 * written whichever one is shown, so a switch of state needs no refresh.
 */
#include "game/battle/lava/LavaViews.h"

#include "engine/render/Material.h"
#include "engine/ui/TextBlock.h"
#include "torvelin/formats/TimeFormat.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

constexpr ShaderProperty LAVA_RADIUS = "_LavaRadius";

} // namespace

void LavaShaderUpdater::UpdateLavaRadius()
{
    ShaderGlobals().SetFloat(LAVA_RADIUS, Require(CurrentRadius, "CurrentRadius").Value());
}

void LavaShaderUpdater::Enabled()
{
    Require(CurrentRadius, "CurrentRadius").OnValueChanged.Connect(*this, &LavaShaderUpdater::UpdateLavaRadius);
    // Pushes the radius as it stands, so the shaders need not wait for its next change.
    UpdateLavaRadius();
}

void LavaShaderUpdater::Disabled()
{
    if (CurrentRadius != nullptr) {
        CurrentRadius->OnValueChanged.Disconnect(*this);
    }
}

void ShrinkTimerUi::Update()
{
    ShrinkTimerText->SetText(Torvelin::TimeFormat::FormatTime(Require(ShrinkCountdown, "ShrinkCountdown").Value()));
    CooldownText->SetText(
        Torvelin::TimeFormat::FormatTime(Require(ShrinkStartCountdown, "ShrinkStartCountdown").Value()));
}

void ShrinkTimerUi::ShowState(bool isShrinking)
{
    ShrinkingState->SetActive(isShrinking);
    CooldownState->SetActive(!isShrinking);
}

} // namespace Game
