#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/model/ModelSource.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

namespace Testing {

/// Has the shipped shaders and materials, and makes models from JSON text.
class RenderFixture : public EngineTest {
protected:
    RenderFixture() { Engine::LoadRenderAssets(Loader); }

    /// `pieces` are the entries of its list; `header` is any further keys, each followed by a comma.
    Engine::Model& Define(const std::string& pieces, const std::string& header = "", const std::string& name = "Probe")
    {
        const auto source = std::make_shared<Engine::ModelSource>();
        Engine::Model& model = Engine::Assets::Add<Engine::Model>(name, source);
        Loader.ReadJson("probe.json", "{" + header + "\"Pieces\": [" + pieces + "]}",
                        [&](const Engine::AssetNode& root) { *source = Engine::ReadModelSource(root, {}); });
        return model;
    }

    Engine::SceneObject& Place(const std::string& pieces, Engine::SceneObject* parent = nullptr)
    {
        return Define(pieces).Instantiate(parent ? *parent : Engine::SceneObject::Create("Stage"));
    }

    Engine::AssetLoader Loader{AssetFolder()};
};

} // namespace Testing
