#pragma once

#include "engine/core/Matrix.h"
#include "engine/core/Signal.h"

#include <vector>

namespace Engine {

class SceneObject;

/// A scene object's place: in the hierarchy, relative to its parent, and in the world.
class Transform final : public Object {
public:
    /// What SetParent leaves unchanged.
    enum class Keep { World, Local };

    /// Fires as the world matrix goes out of date, and not again until that has been read. The change is still under
    /// way, so a handler only takes note.
    Signal<> OnMoved;

    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;

    SceneObject& GetObject() const { return _object; }
    std::string Describe() const override;

    Vector3 LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }

    Vector3 Position() const { return WorldMatrix().Column(3); }
    const Quaternion& Rotation() const;
    /// The world scale, exact unless a rotated child sits under an unevenly scaled parent.
    Vector3 LossyScale() const;
    const Matrix& WorldMatrix() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    /// Changes whenever the world matrix may have, so a system can tell that the object was moved.
    std::uint32_t Version() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Moves by a world offset.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vector3 eulerAngles);
    /// Turns forward towards a world point; nothing when it stands on that point.
    void LookAt(Vector3 point);

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range when there is no such child.
    Transform& Child(int index) const { return *_children.at(index); }
    /// True for `ancestor` itself too.
    bool IsUnder(const Transform& ancestor) const;
    /// Becomes the last child of `parent`, or a root when that is null.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// Held to the siblings' range.
    void SetSiblingIndex(int index);

private:
    friend class World;

    void Invalidate();
    void Refresh() const;

    SceneObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();

    mutable Matrix _worldMatrix;
    mutable Quaternion _worldRotation;
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true; ///< When set, it is set on every descendant too.
};

inline const Matrix& Transform::WorldMatrix() const
{
    if (_isStale) {
        Refresh();
    }
    return _worldMatrix;
}

} // namespace Engine
