/*
 * Passes each effect on to helpers, one for each renderer found on and below the object. Flashing
 * and greying share one tween, so starting either stops the other, while blinking runs on delayed
 * calls of its own.
 */
#include "torvelin/materials/MaterialFx.h"

#include "engine/render/MeshRenderer.h"
#include "torvelin/materials/MaterialFxRenderer.h"

using namespace Engine;

namespace Torvelin {

using MaterialFxHelpers::MaterialFxRenderer;

void MaterialFx::GetAllMeshAndSkinnedMeshRenderersInChildren()
{
    // Cleared first, so that gathering again lists no renderer twice. A helper that exists already
    // is reused, with the look it has captured.
    _fxRenderers.clear();
    for (const Ref<MeshHolder>& renderer : GetComponentsInChildren<MeshHolder>()) {
        if (!renderer->GetComponent<IgnoreMaterialFx>()) {
            _fxRenderers.push_back(renderer->GetObject().GetOrAdd<MaterialFxRenderer>());
        }
    }
}

template <class Action>
void MaterialFx::ForEachRenderer(Action action)
{
    // Pieces come and go, such as the weapon in a fighter's hand; the rest must still be reached.
    for (const Ref<MaterialFxRenderer>& renderer : _fxRenderers) {
        if (renderer) {
            action(*renderer);
        }
    }
}

void MaterialFx::ChangeColor(Color color, int flickCount, float flickDuration, float alpha, bool returnToOriginal)
{
    CancelColorTween();
    // A pass is one way, in or out. A count of 2 gives 4 passes and ends at strength 0, or 3
    // without the return and ends at `alpha`.
    const int passes = flickCount > 0 ? 2 * flickCount - (returnToOriginal ? 0 : 1) : 1;
    const auto flash = [this, color](float strength) { SetOverrideColor(color, strength); };
    _colorTween = Tweens::Value(*this, 0.0f, alpha, flickDuration, flash);
    _colorTween.SetEase(Ease::InOutQuad).SetLoops(passes, LoopType::Yoyo);
}

void MaterialFx::CancelColorTween()
{
    // A killed tween leaves its last value behind, so the override is cleared too. A greying
    // stopped here keeps the saturation it has reached until RevertToOriginal.
    _colorTween.Kill();
    SetOverrideColor(Color::White(), 0.0f);
}

void MaterialFx::SetOverrideColor(Color color, float alpha)
{
    ForEachRenderer([&](MaterialFxRenderer& renderer) { renderer.SetColorOverride(color, alpha); });
}

void MaterialFx::MakeInvisible(int flickCount, float interval, bool stayInvisible)
{
    MakeVisible(false);
    // The toggles start with visible. A count of 2 gives 3 of them, on, off, on, or just on, off
    // to stay hidden; a count of 1 that stays hidden needs none.
    const int toggles = 2 * std::max(flickCount, 1) - (stayInvisible ? 2 : 1);
    for (int toggle = 1; toggle <= toggles; ++toggle) {
        const bool isVisible = toggle % 2 == 1;
        Tweens::DelayedCall(*this, interval * static_cast<float>(toggle),
                            [this, isVisible] { MakeVisible(isVisible); });
    }
}

void MaterialFx::MakeVisible(bool flag)
{
    ForEachRenderer([flag](MaterialFxRenderer& renderer) { renderer.MakeVisible(flag); });
}

void MaterialFx::MakeGreyscale(float duration)
{
    CancelColorTween();
    const auto fade = [this](float saturation) {
        ForEachRenderer([saturation](MaterialFxRenderer& renderer) { renderer.SetSaturation(saturation); });
    };
    _colorTween = Tweens::Value(*this, 1.0f, 0.0f, duration, fade).SetEase(Ease::InOutQuad);
}

void MaterialFx::RevertToOriginal()
{
    // The tween has to end first, or it would write over the restored look.
    CancelColorTween();
    ForEachRenderer([](MaterialFxRenderer& renderer) { renderer.Revert(); });
}

void MaterialFx::SetMaterial(Material& material)
{
    if (_fxRenderers.empty()) {
        GetAllMeshAndSkinnedMeshRenderersInChildren();
    }
    ForEachRenderer([&](MaterialFxRenderer& renderer) { renderer.SetMaterials(material); });
}

} // namespace Torvelin
