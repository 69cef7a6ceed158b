/*
 * Holds the registered scenes and changes between them. Load and LoadInBackground record a request
 * in the one shared SceneList; EndFrame counts its wait down, and ApplyChange then signals the
 * unloading, destroys the old scene, builds the new one and signals that it is loaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Static<SceneList> scenes;

} // namespace

SceneList& SceneList::Get() { return *scenes; }

const SceneList::Entry& SceneList::At(int index) const
{
    if (index < 0 || index >= std::ssize(Entries)) {
        throw std::out_of_range(Format("No scene has the build index {}", index));
    }
    return Entries[index];
}

void SceneList::Request(int index, int framesToWait)
{
    // Called for its range check: a bad index throws here and leaves an earlier request in place.
    At(index);
    Requested = index;
    FramesToWait = framesToWait;
}

void SceneList::EndFrame()
{
    // The test sees the value before the decrement: 0 changes scene in this call, 1 in the next.
    if (Requested != Scenes::NONE && FramesToWait-- <= 0) {
        ApplyChange();
    }
}

void SceneList::ApplyChange()
{
    if (Requested == Scenes::NONE) {
        return;
    }
    // Cleared first, so a Load from a handler or the builder stands as a new request.
    const int next = std::exchange(Requested, Scenes::NONE);
    Guarded(nullptr, [&] { OnUnloading.Invoke(); });
    World::Get().DestroyScene();
    Active = next;
    Guarded(nullptr, [&] { World::Get().BuildAsleep(At(next).Build); });
    Guarded(nullptr, [&] { OnLoaded.Invoke(); });
}

namespace Scenes {

int Register(std::string name, std::function<void()> build)
{
    scenes->Entries.push_back({std::move(name), std::move(build)});
    return Count() - 1;
}

int Count() { return static_cast<int>(scenes->Entries.size()); }

const std::string& NameOf(int index) { return scenes->At(index).Name; }

int ActiveIndex() { return scenes->Active; }

std::string ActiveName() { return ActiveIndex() == NONE ? std::string() : NameOf(ActiveIndex()); }

void Load(int index) { scenes->Request(index, 0); }

void LoadInBackground(int index) { scenes->Request(index, 1); }

bool IsLoading() { return scenes->Requested != NONE; }

Signal<>& OnUnloading() { return scenes->OnUnloading; }

Signal<>& OnLoaded() { return scenes->OnLoaded; }

} // namespace Scenes

} // namespace Engine
