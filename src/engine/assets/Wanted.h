#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class AssetLoader;

/// What every Wanted has, whatever the class of its asset.
class WantedName {
public:
    WantedName(const WantedName&) = delete;
    WantedName& operator=(const WantedName&) = delete;

    const std::string Name;
    /// The file that holds it, to point whoever lost it at the right place.
    const std::string Home;
    /// What wants it, as a name for the user: "the settings' switches".
    const std::string Asker;

    virtual bool IsLoaded() const = 0;
    virtual const std::type_info& Type() const = 0;

    /// Every one declared, in no particular order.
    static const std::vector<const WantedName*>& All();

protected:
    WantedName(std::string name, std::string home, std::string asker);
    static std::string StemOf(const std::string& path);
    ~WantedName() = default;
};

/// An asset that code fetches by a name of its own, not one read from a file. Each is a constant at namespace scope,
/// so they are all known before any code runs, and the loader can refuse a folder that lacks one before a scene
/// would find out: `const Wanted<Model> PODIUM{"Podium", "models/menu/Podium.json", "the menu"};`
template <class T>
class Wanted final : public WantedName {
public:
    Wanted(std::string name, std::string home, std::string asker)
        : WantedName(std::move(name), std::move(home), std::move(asker))
    {
    }

    /// For the kinds of asset that take their name from their file: `Wanted<Sprite>{"icons/ui/Tick.svg", "..."}`.
    Wanted(const std::string& home, std::string asker) : Wanted(StemOf(home), home, std::move(asker)) {}

    /// Throws a MissingObjectError when the loader was not asked to report it.
    T& Get() const { return Assets::Get<T>(Name); }
    /// Null when it is missing, for code that does without it.
    T* Find() const { return Assets::Find<T>(Name); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

    bool IsLoaded() const override { return Find() != nullptr; }
    const std::type_info& Type() const override { return typeid(T); }
};

/// Notes a mistake at its home for every Wanted whose asset the loader did not load.
void ReportMissingWanted(AssetLoader& loader);

} // namespace Engine
