#pragma once

#include "engine/render/Material.h"

namespace Engine {

/// Materials whose shaders are worth compiling before they are first seen, so that no frame of play stalls on one.
class ShaderVariantCollection final : public Asset {
public:
    std::vector<Material*> Materials;

    /// The collection of every material defined when it is first asked for.
    static ShaderVariantCollection& OfAllMaterials();

    /// Compiles every variant the materials can need, one material a frame. A run that does not draw has none.
    void WarmUp();
    bool IsWarmedUp() const { return _isWarmedUp; }

private:
    bool _isWarmedUp = false;
};

} // namespace Engine
