/*
 * Manages the material slots of a renderer and the shared list of enabled renderers. A slot points
 * either to a material from outside or to a copy owned through _copies, and GetMaterial turns the
 * first into the second. Changes to the slots or to the enabled state end in LookChanged, so that
 * a derived class can react.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<std::vector<Renderer*>> enabledRenderers;

} // namespace

Material& Renderer::SharedMaterial(int slot) const
{
    // A mesh with more slots than there are materials repeats the last.
    Material* material = _materials.empty() ? nullptr : _materials[std::clamp(slot, 0, MaterialCount() - 1)];
    return material ? *material : Material::Default();
}

Material& Renderer::GetMaterial(int slot)
{
    Material& current = SharedMaterial(slot);
    // A copy made for another slot counts too, so it is not copied again.
    if (std::ranges::any_of(_copies, [&](const auto& copy) { return copy.get() == &current; })) {
        return current;
    }
    // With no materials this makes one null slot, to be filled by a copy of the default. Otherwise
    // the size stays as it is.
    _materials.resize(MaterialCount());
    _materials.at(slot) = _copies.emplace_back(std::make_unique<Material>(current)).get();
    LookChanged();
    return *_materials[slot];
}

std::vector<Material*> Renderer::GetMaterials()
{
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        GetMaterial(slot);
    }
    return _materials;
}

int Renderer::MaterialCount() const { return std::max(static_cast<int>(_materials.size()), 1); }

void Renderer::SetMaterial(Material& material) { SetMaterials(std::vector(MaterialCount(), &material)); }

void Renderer::SetMaterials(std::vector<Material*> materials)
{
    _materials = std::move(materials);
    LookChanged();
}

const std::vector<Renderer*>& Renderer::AllEnabled() { return *enabledRenderers; }

void Renderer::Enabled()
{
    _place = enabledRenderers->size();
    enabledRenderers->push_back(this);
    LookChanged();
}

void Renderer::Disabled()
{
    // Removal without a search: the last renderer moves into the gap. With four enabled, removing
    // place 1 moves the one at 3 there and sets its _place to 1. The order changes, but each
    // _place must match its index.
    std::vector<Renderer*>& all = *enabledRenderers;
    all[_place] = all.back();
    all[_place]->_place = _place;
    all.pop_back();
    LookChanged();
}

} // namespace Engine
