/*
 * Stores shader values as a short list of id and colour, searched from the front, for materials
 * and for one shared set of globals. Setting replaces an entry with the same id, so no id occurs
 * twice.
 */
#include "engine/render/Material.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<ShaderValues> globals;

} // namespace

bool ShaderValues::HasProperty(ShaderProperty property) const
{
    return std::ranges::any_of(_values, [property](const auto& entry) { return entry.first == property; });
}

// A number lives in the red channel, so SetFloat and SetColor on the same name overwrite each
// other.
float ShaderValues::GetFloat(ShaderProperty property, float fallback) const { return GetColor(property, {fallback}).R; }

Color ShaderValues::GetColor(ShaderProperty property, Color fallback) const
{
    for (const auto& [key, value] : _values) {
        if (key == property) {
            return value;
        }
    }
    return fallback;
}

void ShaderValues::SetFloat(ShaderProperty property, float value) { SetColor(property, {value}); }

void ShaderValues::SetColor(ShaderProperty property, Color value)
{
    for (auto& [key, stored] : _values) {
        if (key == property) {
            stored = value;
            return;
        }
    }
    _values.emplace_back(property, value);
}

ShaderValues& ShaderGlobals() { return *globals; }

Material::Material(Engine::Shader shader) : Shader(shader)
{
    if (shader != Engine::Shader::Sky) {
        SetColor("_BaseColor", Color::White());
        SetColor("_FlashColor", Color::White());
        SetFloat("_FlashRange", 0.0f);
        SetFloat("_HSV_S", 1.0f);
    }
}

Material& Material::Default()
{
    constexpr const char* NAME = "Toon";
    Material* existing = Assets::Find<Material>(NAME);
    // Added on the first call; later calls find it by name, so all callers share and change one
    // material.
    return existing ? *existing : Assets::Add<Material>(NAME);
}

} // namespace Engine
