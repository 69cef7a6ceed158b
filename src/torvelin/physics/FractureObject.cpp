/*
 * Initialize prepares the pieces as kinematic bodies under a hidden root, and creation gathers the
 * bodies into a list. Fracture swaps the solid model for the root, then detaches the listed bodies
 * and hands them to physics; Explode adds a push from a point. With DestroyPieces, a piece is
 * later frozen, shrunk and switched off.
 */
#include "torvelin/physics/FractureObject.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float SHRINK_SECONDS = 0.2f;

/// Wraps what the piece draws, unless it has a mesh collider already.
MeshCollider& ColliderFor(SceneObject& piece)
{
    if (const Ref<MeshCollider> existing = piece.GetComponent<MeshCollider>()) {
        return *existing;
    }
    auto& collider = piece.Add<MeshCollider>();
    if (const Ref<MeshHolder> renderer = piece.GetComponent<MeshHolder>(); renderer && renderer->GetMesh()) {
        collider.SetMesh(renderer->GetMesh()->Positions, renderer->GetMesh()->Indices);
    }
    return collider;
}

bool IsPrepared(const Transform* piece)
{
    const Ref<Rigidbody> body = piece->GetObject().GetComponent<Rigidbody>();
    return body && body->IsKinematic() && piece->GetObject().GetComponent<MeshCollider>();
}

} // namespace

// Goes by each piece's own switch, since their root is hidden until the fracture.
void FractureObject::CollectBodies(const Transform& root)
{
    if (const Ref<Rigidbody> body = root.GetObject().GetComponent<Rigidbody>()) {
        // The root itself is looked at too, so a body on it counts as a piece.
        _childBodies.push_back(body);
    }
    for (const Transform* child : root.Children()) {
        // A child that is switched off is left out together with everything below it.
        if (child->GetObject().IsActiveSelf()) {
            CollectBodies(*child);
        }
    }
}

void FractureObject::Fracture()
{
    SolidModel->GetObject().SetActive(false);
    FracturesRoot->GetObject().SetActive(true);
    for (const Ref<Rigidbody>& body : _childBodies) {
        // Detaching changes the root's children, so the loop goes over the list made at creation.
        body->GetTransform().SetParent(nullptr);
        body->SetKinematic(false);
        if (DestroyPieces) {
            RemovePiece(*body);
        }
    }
}

void FractureObject::Explode(Vector3 origin, float force, float radius)
{
    // Has to come before the push, because a kinematic body does not respond to forces.
    Fracture();
    for (const Ref<Rigidbody>& body : _childBodies) {
        body->AddExplosionForce(force, origin, radius);
    }
}

// The pieces have left this object, so their removal must not depend on its life.
void FractureObject::RemovePiece(Rigidbody& body)
{
    Transform& piece = body.GetTransform();
    const auto putAway = [&piece, root = FracturesRoot] {
        // The root may be gone by the time the shrinking ends, and then the piece stays without a
        // parent. The second test keeps a root that is itself a piece from becoming its own
        // parent.
        if (root && root != &piece) {
            piece.SetParent(root.Get());
        }
        piece.GetObject().SetActive(false);
    };
    Tweens::DelayedCall(body, PieceDestroyDelay, [&body, &piece, putAway] {
        // Takes the piece out of the simulation, so that physics does not move it while it
        // shrinks.
        body.SetKinematic(true);
        Tweens::Scale(piece, 0.0f, SHRINK_SECONDS).SetEase(Ease::InBack).OnComplete(putAway);
    });
}

void FractureObject::Initialize()
{
    for (const Transform* piece : FracturesRoot->Children()) {
        piece->GetObject().GetOrAdd<Rigidbody>().SetKinematic(true);
        ColliderFor(piece->GetObject()).SetConvex(true);
    }
    SolidModel->GetObject().SetActive(true);
    FracturesRoot->GetObject().SetActive(false);
    _isInitialized = true;
}

bool FractureObject::CheckIfInitialized()
{
    // Without both references the last answer stands. A root with no children counts as prepared,
    // since all_of is true for an empty range.
    if (SolidModel && FracturesRoot) {
        _isInitialized = std::ranges::all_of(FracturesRoot->Children(), IsPrepared);
    }
    return _isInitialized;
}

} // namespace Torvelin
