#pragma once

#include "engine/assets/Asset.h"
#include "engine/host/CommandLine.h"
#include "engine/host/HeadlessHost.h"

#include <algorithm>
#include <span>

namespace Drive {

class Driver;

// Each declares one command. `options` are the common ones, and are filled in by the time its action runs.
void AddBattlesCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddBenchCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddCareerCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddClipsCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddCheckAssetsCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddLoadTimesCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddDamageCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddDamageAssetsCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddRoundsCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddRunCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);
void AddSheetCommand(Engine::CommandLine& program, const Engine::HeadlessOptions& options);

/// Makes a missing data folder, as a launch of the game does, for a command that reads it first. Throws a StepFailure
/// when the path cannot be a folder.
void MakeDataFolder(const std::string& folder);

/// Quits the game and answers the exit code of success. Throws a StepFailure if any error was logged.
int Finish(Driver& driver);

/// The assets of that class whose names begin with one of the prefixes, in the order of the prefixes.
template <class T>
std::vector<const T*> FindAssets(std::span<const std::string> prefixes)
{
    std::vector<const T*> found;
    for (const std::string& prefix : prefixes) {
        for (const T* asset : Engine::Assets::All<T>()) {
            if (asset->AssetName.starts_with(prefix) && std::ranges::find(found, asset) == found.end()) {
                found.push_back(asset);
            }
        }
    }
    return found;
}

/// A measurement to three decimals.
double Rounded(double figure);

} // namespace Drive
