/*
 * Destroys children from the last index down, since each leaves the list at once and an upward
 * loop would skip some.
 */
#include "torvelin/extensions/TransformExtensions.h"

#include "engine/scene/Component.h"

namespace Torvelin::TransformExtensions {

void DestroyChildren(Engine::Transform& t)
{
    for (int i = t.ChildCount() - 1; i >= 0; --i) {
        t.Child(i).GetObject().DestroyImmediately();
    }
}

} // namespace Torvelin::TransformExtensions
