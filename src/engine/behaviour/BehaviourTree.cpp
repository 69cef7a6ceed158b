/*
 * Passes the component's callbacks on to the root task, and disables the component on a result.
 */
#include "engine/behaviour/BehaviourTree.h"

namespace Engine {

void BehaviourTree::Started() { Root.Wake(GetObject()); }

void BehaviourTree::Update()
{
    if (Root.Tick() != TaskStatus::Running) {
        SetEnabled(false);
    }
}

void BehaviourTree::Disabled() { Root.Abort(); }

} // namespace Engine
