/*
 * Launches the game, gathers the models whose names begin with the requested prefixes, saves them
 * as one picture and prints a triangle count for each.
 */
#include "content/Install.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/gpu/OffscreenContext.h"

#include <iostream>

using namespace Engine;

namespace Drive {

namespace {

struct SheetRequest {
    std::string Path;
    std::vector<std::string> Prefixes;
};

int DrawSheet(const SheetRequest& request, const HeadlessOptions& options)
{
    Driver driver(Content::DefineGame(), options);
    driver.Host().Launch();
    const std::vector<const Model*> models = FindAssets<Model>(request.Prefixes);
    // Thrown before anything is drawn, so a picture already at the path stays as it was.
    if (models.empty()) {
        throw StepFailure("no model's name begins so");
    }
    UseOffscreenContext();
    DrawContactSheet(models).SavePng(request.Path);
    for (const Model* model : models) {
        std::cout << model->AssetName << ": " << model->MergedMesh()->TriangleCount() << " triangles\n";
    }
    return Finish(driver);
}

} // namespace

void AddSheetCommand(CommandLine& program, const HeadlessOptions& options)
{
    // Shared with the action, which keeps the parsed values alive after this function returns.
    const auto request = std::make_shared<SheetRequest>();
    CommandLine command = program.Command("sheet", "Draws models side by side and counts their triangles");
    command.Option("picture", "FILE.png", "Where the picture goes", request->Path);
    command.List("prefixes", "How the models' names begin", request->Prefixes);
    // The options are captured by reference, so the caller's object must outlive the action.
    command.SetAction([request, &options] { return DrawSheet(*request, options); });
}

} // namespace Drive
