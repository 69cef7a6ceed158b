/*
 * Holds a pose relative to the parent and works out the world pose when it is read. Setters store
 * local values and call Invalidate, which marks the subtree stale; the next read of the world
 * matrix runs Refresh, which brings the ancestors up to date first. World-space setters convert
 * into the parent's space and go through the local ones. Changes of parent pass through World,
 * which owns the sibling lists.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Axis by axis; an axis that is scaled to nothing takes `fallback`.
Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback)
{
    const auto divide = [](float v, float s, float otherwise) { return std::abs(s) > 1e-12f ? v / s : otherwise; };
    return {divide(value.X, scale.X, fallback.X), divide(value.Y, scale.Y, fallback.Y),
            divide(value.Z, scale.Z, fallback.Z)};
}

void AnnounceReparenting(const Transform& transform, bool includesDescendants)
{
    for (Component* component : transform.GetObject().Components()) {
        component->Reparented();
    }
    if (includesDescendants) {
        for (const Transform* child : transform.Children()) {
            AnnounceReparenting(*child, true);
        }
    }
}

} // namespace

std::string Transform::Describe() const { return _object.Describe(); }

void Transform::SetLocalPosition(Vector3 position)
{
    if (position != _localPosition) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    if (rotation != _localRotation) {
        _localRotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

const Quaternion& Transform::Rotation() const
{
    // Called for its side effect: it refreshes _worldRotation if that is stale.
    WorldMatrix();
    return _worldRotation;
}

Vector3 Transform::LossyScale() const { return _parent ? Scale(_parent->LossyScale(), _localScale) : _localScale; }

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

std::uint32_t Transform::Version() const
{
    WorldMatrix();
    return _version;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // The root's transform is undone first and this one's last. Within each, the offset, rotation
    // and scale come off in the reverse of the order in which they are applied; an axis scaled to
    // nothing yields 0.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscale(_localRotation.Inverse() * (inParent - _localPosition), _localScale, {});
}

void Transform::Rotate(Vector3 eulerAngles)
{
    // Multiplying on the right turns about the local axes. Normalizing keeps rounding errors from
    // building up over many small turns.
    SetLocalRotation((_localRotation * Quaternion::Euler(eulerAngles)).Normalized());
}

void Transform::LookAt(Vector3 point)
{
    const Vector3 direction = (point - Position()).Normalized();
    if (direction != Vector3::Zero()) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

bool Transform::IsUnder(const Transform& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void Transform::SetParent(Transform* parent, Keep keep)
{
    if (!GetHandle().IsAlive() || (parent && !parent->GetHandle().IsAlive())) {
        throw MissingObjectError("Transform");
    }
    // Also refuses the transform itself as parent. A cycle would make the recursive walks up and
    // down the tree endless.
    if (parent && parent->IsUnder(*this)) {
        throw std::invalid_argument("An object cannot become a child of its own descendant");
    }
    // Read before the move, since afterwards these would be worked out from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    World::Get().Reparent(*this, parent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's
        // axis is zero, the local value stays as it was.
        SetLocalScale(parent ? Unscale(scale, parent->LossyScale(), _localScale) : scale);
    }
    AnnounceReparenting(*this, true);
    World::Get().RefreshActivity(_object);
}

void Transform::SetSiblingIndex(int index)
{
    auto& siblings = World::Get().SiblingsOf(*this);
    // The index counts without this entry: in A, B, C, moving A to 2 gives B, C, A, and so does
    // moving it to 5.
    if (std::erase(siblings, this) > 0) {
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
        AnnounceReparenting(*this, false);
    }
}

void Transform::Invalidate()
{
    // Stopping here is right because the descendants are stale already: none can become fresh
    // without refreshing its ancestors on the way.
    if (_isStale) {
        return;
    }
    _isStale = true;
    OnMoved.Invoke();
    for (Transform* child : _children) {
        child->Invalidate();
    }
}

void Transform::Refresh() const
{
    const Matrix local = Matrix::Compose(_localPosition, _localRotation, _localScale);
    if (_parent == nullptr) {
        _worldMatrix = local;
        _worldRotation = _localRotation;
    } else {
        // This call must come before the next line, which reads the parent's _worldRotation
        // directly and relies on it being fresh.
        _worldMatrix = _parent->WorldMatrix() * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    ++_version;
    _isStale = false;
}

} // namespace Engine
