#pragma once

#include "engine/render/Renderer.h"

namespace Torvelin::MaterialFxHelpers {

/// A MaterialFx's hold on the renderer on the same object; it remembers the look to return to.
class MaterialFxRenderer final : public Engine::Component {
public:
    static constexpr Engine::ShaderProperty Layer3Color = "_FlashColor";
    static constexpr Engine::ShaderProperty Layer3Alpha = "_FlashRange";
    static constexpr Engine::ShaderProperty Saturation = "_HSV_S";

    /// Captures the renderer's materials and their saturations, once.
    void Initialize();
    void SetColorOverride(Engine::Color color, float alpha);
    void SetSaturation(float saturation);
    void RevertSaturation();
    void MakeVisible(bool flag);
    void SetMaterials(Engine::Material& material);
    void Revert();

private:
    void Started() override { Initialize(); }

    Engine::Renderer& InitializedRenderer();

    Engine::Ref<Engine::Renderer> _renderer;
    std::vector<Engine::Material*> _originalMaterials;
    std::vector<float> _originalSaturations;
    bool _isInitialized = false;
};

} // namespace Torvelin::MaterialFxHelpers
