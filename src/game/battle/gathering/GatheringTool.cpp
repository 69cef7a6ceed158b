/*
 * Decides when a fighter's tool is out, which model it shows and what a swing does. Changes in
 * either detector lead to UpdateModelStatus, which shows the tool when there is a resource and no
 * enemy. HarvestToolRoot picks the model by the level of HarvestStat, and HitResources takes its
 * damage from that model.
 */
#include "game/battle/gathering/GatheringTool.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "torvelin/audio/SfxPlayer.h"

#include <ranges>

namespace Game {

using namespace Engine;

void HarvestToolRoot::Started()
{
    // OnLevelUp reports only later changes, so the first model is chosen here.
    ShowModel(0);
    StatsController->GetStatHolder(HarvestStat)->OnLevelUp.Connect(*this, &HarvestToolRoot::UpdateModel);
}

void HarvestToolRoot::UpdateModel(const BattleStatSo& stat)
{
    // Levels count from 1 and ToolModels from 0, so level 3 shows the model at index 2.
    ShowModel(StatsController->GetStatHolder(&stat)->Level() - 1);
}

void HarvestToolRoot::ShowModel(int index)
{
    // Throws when the index has no model, so ToolModels needs an entry for each level the stat can
    // reach.
    ActiveTool = ToolModels.at(index);
    for (const Ref<HarvestToolObject>& model : ToolModels) {
        model->GetObject().SetActive(model == ActiveTool);
    }
}

void GatheringTool::Enabled()
{
    Detector->OnDetectionResultChanged.Connect(*this, &GatheringTool::UpdateModelStatus);
    EnemyDetectorRef->OnDetectionResultChanged.Connect(*this, &GatheringTool::UpdateModelStatus);
}

void GatheringTool::Started()
{
    _health = GetComponentInParent<ActorHealth>();
    // Connecting alone shows nothing until a detector reports a change, so the tool's state is
    // first set here.
    UpdateModelStatus();
}

void GatheringTool::Disabled()
{
    // Either detector may already be gone by now, and then there is nothing to disconnect from.
    if (Detector) {
        Detector->OnDetectionResultChanged.Disconnect(*this);
    }
    if (EnemyDetectorRef) {
        EnemyDetectorRef->OnDetectionResultChanged.Disconnect(*this);
    }
}

void GatheringTool::UpdateModelStatus()
{
    // A detector on an inactive object counts as finding nothing, whatever its list still holds.
    const bool hasResource = Detector->GetObject().IsActiveInHierarchy() && !Detector->ResourcesInRange.empty();
    const bool hasEnemy =
        EnemyDetectorRef->GetObject().IsActiveInHierarchy() && !EnemyDetectorRef->EnemiesInRange.empty();
    ToolObject->SetActive(hasResource && !hasEnemy);
}

void GatheringTool::HitResources()
{
    ToolObject->SetActive(!Detector->ResourcesInRange.empty());
    for (const Ref<IGatheringResource>& target : Detector->ResourcesInRange | std::views::reverse) {
        if (!target) {
            continue;
        }
        const Ref<ResourceObject> resource = target.As<ResourceObject>();
        // A ResourceObject whose stat is full takes no damage and shows a warning instead. Targets
        // of another kind give an empty Ref and are hit in any case.
        if (resource && StatsController->GetStatHolder(resource->EffectedStat)->IsMaxLevel()) {
            if (MaxLevelGatherErrorSfx) {
                MaxLevelGatherErrorSfx->Play();
            }
            resource->ShowMaxWarning();
        } else {
            target->OnHit(ToolRoot->ActiveTool->DamagePerHit(), _health);
        }
    }
}

} // namespace Game
