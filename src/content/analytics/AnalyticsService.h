#pragma once

namespace Engine {
class AssetLoader;
}

namespace Content {

/// Reads the two ids that every analytics event carries: assets/data/analytics.json.
void LoadAnalyticsIds(Engine::AssetLoader& loader);
/// For the first scene only.
void AddAnalyticsService();

} // namespace Content
