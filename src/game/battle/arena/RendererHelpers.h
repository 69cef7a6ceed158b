#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Material;
class ShaderVariantCollection;
} // namespace Engine

namespace Game {

/// Compiles shaders shortly after the start, before play needs them.
class ShaderWarmer final : public Engine::Component {
public:
    std::vector<Engine::ShaderVariantCollection*> CollectionsToWarm;
    float Delay = 1.0f; ///< Seconds of game time.

private:
    void Started() override;
};

/// Reskins everything on and below its object when wiring asks.
class ChildMaterialChanger final : public Engine::Component {
public:
    void ChangeAllMaterials(Engine::Material& material);
};

/// Changes how the meshes on and below its object are drawn when wiring asks.
class LayerChanger final : public Engine::Component {
public:
    void ChangeLayer(int layer);
    void CloseAllRendererShadow();
};

/// An authoring tool that turns a copy of a map, below its object, into the lava floor.
class LavaMapGenerator final : public Engine::Component {
public:
    int ResourceLayer = 0;
    Engine::Material* LavaMaterial = nullptr;

    /// Removes the resources and chests, and leaves the rest as lava that nothing touches or walks on.
    void SetLavaObjects();

private:
    void TurnChildrenToLava(const Engine::Transform& parent);
};

} // namespace Game
