#pragma once

#include "engine/core/Format.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Authored data shared by every scene. It lives as long as the application, so a plain pointer to one is safe.
class Asset : public Object {
public:
    /// What it is found by. An asset whose title differs from this has a Name as well.
    std::string AssetName;

    std::string Describe() const override { return AssetName; }
};

/// The application's assets, found by name and class. Assets of different classes may share a name.
namespace Assets {

void Adopt(std::unique_ptr<Asset> asset);
/// Every asset of that name, and every asset, in the order they were added.
const std::vector<Asset*>& Named(std::string_view name);
const std::vector<std::unique_ptr<Asset>>& Everything();

template <class T, class... Args>
T& Add(std::string name, Args&&... args)
{
    T* asset = new T(std::forward<Args>(args)...);
    asset->AssetName = std::move(name);
    Adopt(std::unique_ptr<Asset>(asset));
    return *asset;
}

/// Null when there is none.
template <class T>
T* Find(std::string_view name)
{
    for (Asset* asset : Named(name)) {
        if (T* match = dynamic_cast<T*>(asset)) {
            return match;
        }
    }
    return nullptr;
}

/// Throws a MissingObjectError when there is none.
template <class T>
T& Get(std::string_view name)
{
    if (T* asset = Find<T>(name)) {
        return *asset;
    }
    throw MissingObjectError(Format("{} \"{}\"", TypeName(typeid(T)), name));
}

template <class T>
std::vector<T*> All()
{
    std::vector<T*> matches;
    for (const auto& asset : Everything()) {
        if (T* match = dynamic_cast<T*>(asset.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

} // namespace Assets

} // namespace Engine
