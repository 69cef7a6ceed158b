/*
 * Copies the fields of the settings file, as texts, into the asset that the local publishing SDK
 * looks up by name.
 */
#include "engine/services/RemoteSettings.h"

#include "engine/assets/AssetLoader.h"

namespace Engine {

void LoadServiceAssets(AssetLoader& loader)
{
    loader.ReadFile("data/remote_settings.json", [](const AssetNode& root) {
        auto& settings = root.Define<RemoteSettings>(RemoteSettings::NAME);
        for (const auto& [key, value] : root.Fields()) {
            settings.Values[key] = value.Text();
        }
    });
}

} // namespace Engine
