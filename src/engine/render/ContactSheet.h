#pragma once

#include "engine/render/Image.h"

#include <span>

namespace Engine {

class Model;

/// A picture for judging models, in reading order: each as its icon, and as the battle camera sees it from the front
/// and from behind. Needs a GL context.
Image DrawContactSheet(std::span<const Model* const> models);

} // namespace Engine
