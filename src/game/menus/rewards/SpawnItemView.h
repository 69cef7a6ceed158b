#pragma once

#include "engine/ui/ItemView.h"

namespace Game {

/// Makes a view from a template whose root holds an ItemView, and binds its visuals to `data`.
template <class Visuals, class... Data>
Engine::Transform& SpawnItemView(const Engine::Prefab& prefab, Engine::Transform& parent, const Data&... data)
{
    Engine::SceneObject& view = prefab.Instantiate(&parent);
    view.GetComponent<Engine::ItemView>()->GetVisuals<Visuals>().Bind(data...);
    return view.GetTransform();
}

} // namespace Game
