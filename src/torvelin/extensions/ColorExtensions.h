#pragma once

#include "engine/core/Color.h"

namespace Torvelin::ColorExtensions {

/// The opaque colour `shade` steps lighter, or darker when negative: -5 is black, and 4 passes through white.
Engine::Color GetShadedColor(Engine::Color color, float shade);

} // namespace Torvelin::ColorExtensions
