#pragma once

#include "engine/render/Image.h"

#include <span>

namespace Engine {

class Model;

/// The models whose names begin with one of the prefixes, in the order of the prefixes.
std::vector<const Model*> FindModels(std::span<const std::string> prefixes);

/// A picture for judging models, in reading order: each as its icon, and as the battle camera sees it from the front
/// and from behind. Needs a GL context.
Image DrawContactSheet(std::span<const Model* const> models);

} // namespace Engine
