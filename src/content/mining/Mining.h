#pragma once

#include "content/wiring/Wiring.h"

namespace Content {

struct MenuScreen;

/// The shared values and events of mining.
struct MiningAssets {
    Torvelin::GameEvent* TimeUpdated = NewEvent("OfflineTimeUpdated");
    Torvelin::GameEvent* Claimed = NewEvent("MiningClaimed"); ///< By either panel.
    Torvelin::GameEvent* Open = NewEvent("OpenMining");       ///< While mining is locked, it says so instead.
    Torvelin::BoolRef* CanClaim = NewAsset<Torvelin::BoolRef>("CanCollectOfflineReward");
    Torvelin::BoolRef* CanQuickMine = NewAsset<Torvelin::BoolRef>("CanColletQuickMineReward");
};

const MiningAssets& Mining();

/// Counts and saves the mining time. For the first scene only.
void AddMiningService();

/// The mining and the quick-mine popups, and their side button.
void AddMiningPanels(const MenuScreen& menu);

} // namespace Content
