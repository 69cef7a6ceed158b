#pragma once

#include "engine/scene/LayerMask.h"

namespace Torvelin::LayerMaskExtensions {

/// Layer numbers wrap at 32.
constexpr bool Contains(Engine::LayerMask mask, int layer) { return mask.Has(layer); }

} // namespace Torvelin::LayerMaskExtensions
