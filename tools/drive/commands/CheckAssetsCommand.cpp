#include "content/Install.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Scenes.h"

#include <iostream>

using namespace Engine;

namespace Drive {

namespace {

int CheckAssets(HeadlessOptions options)
{
    // Scenes save as they come and go, and a check must leave a player's data alone.
    options.DataFolder.clear();
    options.ChecksDrawing = true;
    Driver driver(Content::DefineGame(), options);
    driver.Launch();
    for (int scene = 1; scene < Scenes::Count(); ++scene) {
        driver.EnterScene(scene);
    }
    std::cout << "Checked " << Assets::Everything().size() << " assets and " << Scenes::Count() << " scenes\n";
    return Finish(driver);
}

} // namespace

void AddCheckAssetsCommand(CommandLine& program, const HeadlessOptions& options)
{
    program.Command("check-assets", "Loads and checks every asset, and builds every scene once").SetAction([&options] {
        return CheckAssets(options);
    });
}

} // namespace Drive
