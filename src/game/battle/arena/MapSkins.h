#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The root of an arena's layout, which says whose look the skin objects take.
class MapRoot final : public Engine::Component {
public:
    static constexpr int MAP_COUNT = 3;

    int MapNo = 1; ///< 1..MAP_COUNT.

    // Authoring steps.
    /// Throws std::out_of_range for a MapNo that is no map's.
    void ActivateObjectsOfMap();
    /// Logs how many resources of each kind lie below, going by their names.
    void AnalyzeResources() const;
};

/// Something that looks different on each map: its children are the variants, in the maps' order.
class MapSkinObject final : public Engine::Component {
public:
    bool UpdateOnLoad = false; ///< Takes the variant of the scene's MapRoot when it starts.

    /// Throws std::out_of_range, and changes nothing, when there is no such child.
    void ActivateSkin(int index);
    void ActivateOnlyFirstChild() { ActivateSkin(0); }
    // Authoring steps with nothing to do: the variants are read afresh at every change, and own their meshes.
    void ClearMesh() {}
    void GetSkins() {}

private:
    void Started() override;
};

} // namespace Game
