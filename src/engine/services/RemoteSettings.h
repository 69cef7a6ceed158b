#pragma once

#include "engine/assets/Asset.h"

#include <map>

namespace Engine {

class AssetLoader;

/// What the local publishing SDK answers in the publisher's stead.
class RemoteSettings final : public Asset {
public:
    static constexpr const char* NAME = "RemoteSettings";

    std::map<std::string, std::string> Values;
};

/// Reads data/remote_settings.json: an object of texts.
void LoadServiceAssets(AssetLoader& loader);

} // namespace Engine
