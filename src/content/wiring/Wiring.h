#pragma once

#include "engine/assets/Asset.h"
#include "torvelin/events/EventRaiser.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/events/GameEventListener.h"
#include "torvelin/values/ReferenceValues.h"
#include "torvelin/values/ValueObserver.h"

// The short forms of the framework's wiring components. Each adds one to `object`, and so answers while that is active:
//     OnEvent(object, BattleEvents().Start).Connect(lava, &LavaController::StartShrinking);

namespace Content {

/// For the members of a feature's struct of shared things: `IntRef* Kills = NewAsset<IntRef>("Kills");`
template <class T, class... Args>
T* NewAsset(std::string name, Args&&... args)
{
    return &Engine::Assets::Add<T>(std::move(name), std::forward<Args>(args)...);
}

inline Torvelin::GameEvent* NewEvent(std::string name) { return NewAsset<Torvelin::GameEvent>(std::move(name)); }

/// Listeners answer from the last enabled to the first; the handlers of one listener run in the order they were wired.
Engine::Signal<>& OnEvent(Engine::SceneObject& object, Torvelin::GameEvent* event);
/// `delay` seconds of real time later.
Engine::Signal<>& OnEvent(Engine::SceneObject& object, Torvelin::GameEvent* event, float delay);
/// Only while `flag` is off.
Engine::Signal<>& OnEventUnless(Engine::SceneObject& object, Torvelin::GameEvent* event, Torvelin::BoolRef* flag);
/// At every write, from the object's waking on.
Engine::Signal<>& OnChange(Engine::SceneObject& object, Torvelin::RefValue* value);
/// When the object is created, enabled, started or disabled, or `delay` seconds of game time later.
Engine::Signal<>& OnMoment(Engine::SceneObject& object, Torvelin::ExecutionTime moment, float delay = 0.0f);
/// Runs `show` whenever the object is enabled and whenever `value` is written.
void Follow(Engine::SceneObject& object, Torvelin::RefValue* value, const std::function<void()>& show);

} // namespace Content
