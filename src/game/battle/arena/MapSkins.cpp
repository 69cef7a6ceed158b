/*
 * Switches the looks of an arena by activating one child of each skin object and deactivating its
 * siblings. The number comes from MapRoot, which either pushes it to the skin objects below it or
 * is looked up by a skin object as that starts. MapNo counts from 1 and children from 0, so both
 * ways subtract 1.
 */
#include "game/battle/arena/MapSkins.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/battle/gathering/ResourceObject.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

namespace {

std::out_of_range OutOfRange(std::string_view parameter)
{
    return std::out_of_range(Format("Index out of range ({})", parameter));
}

} // namespace

void MapRoot::ActivateObjectsOfMap()
{
    if (MapNo < 1 || MapNo > MAP_COUNT) {
        throw OutOfRange("MapNo");
    }
    // A skin object with too few children makes ActivateSkin throw, which ends the loop with the
    // earlier objects already switched.
    for (const Ref<MapSkinObject>& skinObject : GetComponentsInChildren<MapSkinObject>()) {
        skinObject->ActivateSkin(MapNo - 1);
    }
}

void MapRoot::AnalyzeResources() const
{
    struct Tally {
        std::string_view Kind;
        int Count = 0;
    };
    Tally tallies[] = {{"Log"}, {"Gear"}, {"Elixir"}};
    for (const Ref<ResourceObject>& resource : GetComponentsInChildren<ResourceObject>()) {
        for (Tally& tally : tallies) {
            // The first kind found in the name wins, so "GearLog" counts as a Log only. Case
            // matters, and a name with none of the three is not counted.
            if (resource->GetObject().Name.find(tally.Kind) != std::string::npos) {
                ++tally.Count;
                break;
            }
        }
    }
    for (const Tally& tally : tallies) {
        Log::Info(Format("{} Count: {}", tally.Kind, tally.Count));
    }
}

void MapSkinObject::ActivateSkin(int index)
{
    const Transform& skins = GetTransform();
    if (index < 0 || index >= skins.ChildCount()) {
        throw OutOfRange("index");
    }
    for (int i = 0; i < skins.ChildCount(); ++i) {
        skins.Child(i).GetObject().SetActive(i == index);
    }
}

void MapSkinObject::Started()
{
    if (!UpdateOnLoad) {
        return;
    }
    // The root is nearly always above, which spares a search of the whole scene for each object.
    Ref<MapRoot> root = GetComponentInParent<MapRoot>();
    if (!root) {
        root = SceneObject::FindAny<MapRoot>();
    }
    if (!root) {
        throw std::runtime_error("MapRoot not found in parent");
    }
    // MapNo is not checked here, but ActivateSkin rejects what has no child: a MapNo of 0 becomes
    // -1 and throws.
    ActivateSkin(root->MapNo - 1);
}

} // namespace Game
