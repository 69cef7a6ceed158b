#pragma once

#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/ModelSource.h"

namespace Engine {

/// A model at rest, filling a picture with a clear background.
Image Photograph(const Model& model, const IconView& view, int width, int height, Viewing viewing);

/// A model's outlined picture.
class ModelIcon final : public StillSprite {
public:
    explicit ModelIcon(const Model& model) : _model(model) {}

    Image Rasterize(int width, int height) const override;

private:
    const Model& _model;
};

} // namespace Engine
