/*
 * Remembers a renderer's materials and saturations before the first change, then writes flash
 * colour, strength and saturation into its material slots. The operations reach the renderer
 * through InitializedRenderer, so an effect that comes before Started still finds the look
 * captured.
 */
#include "torvelin/materials/MaterialFxRenderer.h"

using namespace Engine;

namespace Torvelin::MaterialFxHelpers {

void MaterialFxRenderer::Initialize()
{
    // A second capture would take an already changed look for the original.
    if (_isInitialized) {
        return;
    }
    _renderer = GetComponent<Renderer>();
    _originalMaterials = _renderer->GetMaterials();
    for (const Material* material : _originalMaterials) {
        _originalSaturations.push_back(material->GetFloat(Saturation, 1.0f));
    }
    _isInitialized = true;
}

Renderer& MaterialFxRenderer::InitializedRenderer()
{
    Initialize();
    return *_renderer;
}

void MaterialFxRenderer::SetColorOverride(Color color, float alpha)
{
    Renderer& renderer = InitializedRenderer();
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        Material& material = renderer.GetMaterial(slot);
        material.SetColor(Layer3Color, color);
        material.SetFloat(Layer3Alpha, alpha);
    }
}

void MaterialFxRenderer::SetSaturation(float saturation)
{
    Renderer& renderer = InitializedRenderer();
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        renderer.GetMaterial(slot).SetFloat(Saturation, saturation);
    }
}

void MaterialFxRenderer::RevertSaturation()
{
    Renderer& renderer = InitializedRenderer();
    // SetMaterials may have changed the number of slots since the capture; the smaller count keeps
    // both lookups in range.
    const int slots = std::min(renderer.MaterialCount(), static_cast<int>(_originalSaturations.size()));
    for (int slot = 0; slot < slots; ++slot) {
        renderer.GetMaterial(slot).SetFloat(Saturation, _originalSaturations[slot]);
    }
}

void MaterialFxRenderer::MakeVisible(bool flag) { InitializedRenderer().SetEnabled(flag); }

void MaterialFxRenderer::SetMaterials(Material& material) { InitializedRenderer().SetMaterial(material); }

void MaterialFxRenderer::Revert()
{
    // This call also makes sure of the capture, which the next line needs. The materials go back
    // before the values, so that the values are written to the restored ones.
    MakeVisible(true);
    _renderer->SetMaterials(_originalMaterials);
    SetColorOverride(Color::White(), 0.0f);
    RevertSaturation();
}

} // namespace Torvelin::MaterialFxHelpers
