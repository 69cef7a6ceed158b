/*
 * Registers sprites, materials and models under the names the loader gives them, in an order set
 * by what refers to what. Shader sources and sprites are loaded before the materials that name
 * them, and the palette before the models that share its colours. Models come last, so every
 * sprite file has taken its name before icons are made for the models. Duplicate names, SVG
 * mistakes and layout failures are reported to the loader, and loading goes on.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SvgCheck.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/model/ModelIcon.h"

namespace Engine {

namespace {

void LoadSprites(AssetLoader& loader)
{
    for (const std::string& path : loader.ListFiles("icons", ".svg")) {
        const std::string name = AssetLoader::NameOf(path);
        // The first file with a name keeps it; later ones are reported and skipped.
        if (Assets::Find<Sprite>(name) != nullptr) {
            loader.Report(path, Format("expected only one sprite named \"{}\"", name));
            continue;
        }
        // An unreadable file counts as empty text. A file with a mistake still becomes a sprite
        // below, so its name can be found.
        const std::string text = loader.ReadText(path).value_or("");
        if (const std::optional<std::string> mistake = FindSvgMistake(text)) {
            loader.Report(path, *mistake);
        }
        Assets::Add<SvgSprite>(name, text);
    }
}

void ReadMaterial(const std::string& name, const AssetNode& node)
{
    Material& material = node.Define<Material>(name, node["Shader"].Enum<Shader>());
    material.Blend = node["Blend"].Enum(BlendMode::Opaque);
    material.IsTwoSided = node["TwoSided"].Bool(false);
    material.GivesWay = node["GivesWay"].Bool(false);
    material.MainTexture = node["Texture"].OptionalReference<Sprite>();
    material.MainTextureScale = node["TextureScale"].Vector2(material.MainTextureScale);
    for (const auto& [property, value] : node["Properties"].OptionalFields()) {
        // The JSON value decides the kind of property: a number sets a float, and anything else is
        // read as a colour.
        if (value.IsNumber()) {
            material.SetFloat(property.c_str(), value.Float());
        } else {
            material.SetColor(property.c_str(), value.Color());
        }
    }
}

void LoadModels(AssetLoader& loader, const Palette& sharedColors)
{
    /// A model that is defined, so that others can include it, before its file is read.
    struct Pending {
        std::string Path;
        const Model* Asset;
        std::shared_ptr<ModelSource> Source;
    };

    std::vector<Pending> models;
    for (const std::string& path : loader.ListFiles("models", ".json")) {
        const std::string name = AssetLoader::NameOf(path);
        if (Assets::Find<Model>(name) != nullptr) {
            loader.Report(path, Format("expected only one model named \"{}\"", name));
            continue;
        }
        // The model and its Pending entry share this source, so the second loop can fill in place
        // what the model was given empty.
        const auto source = std::make_shared<ModelSource>();
        const Model& model = Assets::Add<Model>(name, source);
        // A sprite that already has the name takes precedence over the icon.
        if (Assets::Find<Sprite>(name) == nullptr) {
            Assets::Add<ModelIcon>(name, model);
        }
        models.push_back({path, &model, source});
    }
    for (const Pending& model : models) {
        loader.ReadFile(model.Path,
                        [&](const AssetNode& root) { *model.Source = ReadModelSource(root, sharedColors); });
    }
    // Layout waits until the loop above has gone through every file, since a model may include one
    // that comes later in the list. A failure is reported against its own file and does not stop
    // the rest.
    for (const Pending& model : models) {
        try {
            model.Asset->Layout();
        } catch (const std::runtime_error& fault) {
            loader.Report(model.Path, fault.what());
        }
    }
}

} // namespace

void LoadRenderAssets(AssetLoader& loader)
{
    LoadShaderSources(loader);
    LoadSprites(loader);
    Material::Default();
    loader.ReadFolder("materials", [](const std::string&, const AssetNode& root) {
        for (const auto& [name, node] : root.Fields()) {
            ReadMaterial(name, node);
        }
    });
    Palette sharedColors;
    loader.ReadFile("palette.json", [&](const AssetNode& root) { sharedColors = ReadPalette(root, {}); });
    LoadModels(loader, sharedColors);
}

} // namespace Engine
