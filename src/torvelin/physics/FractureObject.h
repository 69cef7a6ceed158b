#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
}

namespace Torvelin {

/// Swaps a solid model for its pre-cut pieces, which fall or fly apart. There is no way back.
class FractureObject final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> SolidModel;
    Engine::Ref<Engine::Transform> FracturesRoot; ///< The pieces' parent.
    bool DestroyPieces = false;                   ///< Shrinks the pieces away after the delay.
    float PieceDestroyDelay = 3.0f;               ///< Seconds of real time.

    void Fracture();
    void Explode(Engine::Vector3 origin, float force, float radius);

    // Authoring steps.
    /// Gives every piece a kinematic body and a convex collider, and shows the solid model.
    void Initialize();
    bool CheckIfInitialized();
    std::string_view InitializationStatus() const { return _isInitialized ? "OK" : "NOT READY"; }
    /// Has nothing to do: the engine's meshes can always be read.
    void SetMeshReadable() {}

private:
    void Created() override { CollectBodies(*FracturesRoot); }

    void CollectBodies(const Engine::Transform& root);
    void RemovePiece(Engine::Rigidbody& body);

    std::vector<Engine::Ref<Engine::Rigidbody>> _childBodies;
    bool _isInitialized = false;
};

} // namespace Torvelin
