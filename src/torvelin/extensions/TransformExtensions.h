/*
 * Moves a transform along one axis: the setters read the world position, replace one coordinate
 * and write it back, while the adders hand over an offset.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "torvelin/extensions/Vector3Extensions.h"

namespace Torvelin::TransformExtensions {

// Change one axis of the world position.
inline void SetX(Engine::Transform& t, float x) { t.SetPosition(Vector3Extensions::WithX(t.Position(), x)); }
inline void SetY(Engine::Transform& t, float y) { t.SetPosition(Vector3Extensions::WithY(t.Position(), y)); }
inline void SetZ(Engine::Transform& t, float z) { t.SetPosition(Vector3Extensions::WithZ(t.Position(), z)); }
// These do not read the position first; Translate decides which axes the offset follows.
inline void AddX(Engine::Transform& t, float x) { t.Translate({x, 0, 0}); }
inline void AddY(Engine::Transform& t, float y) { t.Translate({0, y, 0}); }
inline void AddZ(Engine::Transform& t, float z) { t.Translate({0, 0, z}); }

/// At once, the last first.
void DestroyChildren(Engine::Transform& t);

} // namespace Torvelin::TransformExtensions
