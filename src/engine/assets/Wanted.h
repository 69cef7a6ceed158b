#pragma once

#include "engine/assets/Asset.h"

#include <functional>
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

    /// What the code needs of it and does not find, from "the Model \"Podium\""; nothing when all is there.
    virtual std::string Lack() const = 0;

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
    /// What else the code needs of the asset: nothing when it has it all, or what it lacks, "with a node \"Hips\"".
    using Demand = std::function<std::string(const T&)>;

    Wanted(std::string name, std::string home, std::string asker, Demand demand = {})
        : WantedName(std::move(name), std::move(home), std::move(asker)), _demand(std::move(demand))
    {
    }

    /// For the kinds of asset that take their name from their file: `Wanted<Sprite>{"icons/ui/Tick.svg", "..."}`.
    Wanted(const std::string& home, std::string asker, Demand demand = {})
        : Wanted(StemOf(home), home, std::move(asker), std::move(demand))
    {
    }

    /// Throws a MissingObjectError when the loader was not asked to report it.
    T& Get() const { return Assets::Get<T>(Name); }
    /// Null when it is missing, for code that does without it.
    T* Find() const { return Assets::Find<T>(Name); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

    std::string Lack() const override
    {
        const T* found = Find();
        const std::string lack = found == nullptr || !_demand ? std::string() : _demand(*found);
        return found != nullptr && lack.empty()
                   ? std::string()
                   : Format("the {} \"{}\"{}{}", TypeName(typeid(T)), Name, lack.empty() ? "" : " ", lack);
    }

private:
    Demand _demand;
};

/// Notes a mistake at its home for every Wanted whose asset the loader did not load.
void ReportMissingWanted(AssetLoader& loader);

} // namespace Engine
