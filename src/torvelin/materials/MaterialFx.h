#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Material;
}

namespace Torvelin {

namespace MaterialFxHelpers {
class MaterialFxRenderer;
}

/// Keeps the renderer on its object out of every MaterialFx.
class IgnoreMaterialFx final : public Engine::Component {};

/// Flashes, blinks, greys or reskins all the meshes on and below its object that were active when it was created.
class MaterialFx final : public Engine::Component {
public:
    /// Flickers `color` in and out, up to strength `alpha`, `flickDuration` seconds each way. It ends on the colour
    /// without `returnToOriginal`, and when `flickCount` is 0.
    void ChangeColor(Engine::Color color, int flickCount, float flickDuration, float alpha, bool returnToOriginal);
    void CancelColorTween();
    void SetOverrideColor(Engine::Color color, float alpha);
    /// Hides at once, then blinks every `interval` seconds of real time. Nothing cancels the blinking.
    void MakeInvisible(int flickCount, float interval, bool stayInvisible);
    void MakeGreyscale(float duration);
    void RevertToOriginal();
    void SetMaterial(Engine::Material& material);
    void GetAllMeshAndSkinnedMeshRenderersInChildren();

private:
    void Created() override { GetAllMeshAndSkinnedMeshRenderersInChildren(); }

    template <class Action>
    void ForEachRenderer(Action action);
    void MakeVisible(bool flag);

    std::vector<Engine::Ref<MaterialFxHelpers::MaterialFxRenderer>> _fxRenderers;
    Engine::Tween _colorTween;
};

} // namespace Torvelin
