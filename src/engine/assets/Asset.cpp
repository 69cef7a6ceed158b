/*
 * Keeps a single registry that owns the assets in the order they were added and also indexes them
 * by name. Adopt fills both views, and the lookups read one or the other.
 */
#include "engine/assets/Asset.h"

#include "engine/core/Static.h"

#include <map>

namespace Engine {

namespace {

struct Registry {
    std::vector<std::unique_ptr<Asset>> InOrder;
    std::map<std::string, std::vector<Asset*>, std::less<>> ByName;

    /// The last added goes first, since an asset refers to those before it.
    ~Registry()
    {
        ByName.clear();
        while (!InOrder.empty()) {
            // Taken off the list before it dies, so InOrder never holds an asset that is being
            // destroyed.
            const std::unique_ptr<Asset> last = std::move(InOrder.back());
            InOrder.pop_back();
        }
    }
};

Static<Registry> registry;

} // namespace

void Assets::Adopt(std::unique_ptr<Asset> asset)
{
    // This must precede the move below, which leaves `asset` null.
    registry->ByName[asset->AssetName].push_back(asset.get());
    registry->InOrder.push_back(std::move(asset));
}

const std::vector<Asset*>& Assets::Named(std::string_view name)
{
    static const std::vector<Asset*> NONE;
    const auto entry = registry->ByName.find(name);
    return entry == registry->ByName.end() ? NONE : entry->second;
}

const std::vector<std::unique_ptr<Asset>>& Assets::Everything() { return registry->InOrder; }

} // namespace Engine
