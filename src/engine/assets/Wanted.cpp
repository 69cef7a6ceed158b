#include "engine/assets/Wanted.h"

#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

/// Filled as the program starts and never changed, so it is not a Static: a relaunch must find every one again.
std::vector<const WantedName*>& Declared()
{
    static std::vector<const WantedName*> declared;
    return declared;
}

} // namespace

WantedName::WantedName(std::string name, std::string home, std::string asker)
    : Name(std::move(name)), Home(std::move(home)), Asker(std::move(asker))
{
    Declared().push_back(this);
}

std::string WantedName::StemOf(const std::string& path) { return AssetLoader::NameOf(path); }

const std::vector<const WantedName*>& WantedName::All() { return Declared(); }

void ReportMissingWanted(AssetLoader& loader)
{
    /// The askers of each lack, by where it should be mended.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> lacks;
    for (const WantedName* wanted : Declared()) {
        if (std::string lack = wanted->Lack(); !lack.empty()) {
            std::vector<std::string>& askers = lacks[{wanted->Home, std::move(lack)}];
            if (std::ranges::find(askers, wanted->Asker) == askers.end()) {
                askers.push_back(wanted->Asker);
            }
        }
    }
    // The map's order, not the order of static construction, so that the report reads the same every time.
    for (auto& [place, askers] : lacks) {
        std::ranges::sort(askers);
        std::string list;
        for (const std::string& asker : askers) {
            list.append(list.empty() ? "" : ", ").append(asker);
        }
        loader.Report(place.first, Format("expected {}, for {}", place.second, list));
    }
}

} // namespace Engine
