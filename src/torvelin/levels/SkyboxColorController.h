#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Torvelin {

class IntRef;

/// A sky and the fog that goes with it.
struct SkyboxDetail {
    static constexpr Engine::ShaderProperty TopColor = "_TopColor";
    static constexpr Engine::ShaderProperty BottomColor = "_BottomColor";
    static constexpr Engine::ShaderProperty MiddleColor = "_MiddleColor";

    Engine::Material* SkyboxMaterial = nullptr;
    Engine::Color FogColor;

    /// An authoring step: takes the sky's colour at the horizon, if it has one.
    void AutoFogColor();
};

/// Gives the scene, when it starts, the sky whose turn it is for the level number.
class SkyboxColorController final : public Engine::Component {
public:
    IntRef* CurrentLevelRef = nullptr;       ///< A level below 1 counts as 1.
    std::vector<SkyboxDetail> SkyboxDetails; ///< Without any, the operations throw std::out_of_range.

    int Index() const;
    void UpdateColors() { Show(Index()); }
    /// An authoring step: shows the sky of that level number.
    void TestOnLevel(int index) { Show(IndexOfLevel(index)); }

private:
    void Started() override { UpdateColors(); }

    int IndexOfLevel(int level) const;
    void Show(int index) const;
};

} // namespace Torvelin
