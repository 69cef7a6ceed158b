/*
 * Defines the theme colours as compile-time constants with parts from 0 to 1, of which the
 * colorizers and their group take Blue as the default.
 */
#pragma once

#include "engine/core/Color.h"

/// The studio's palette.
namespace Torvelin::TorvelinColors {

// These parts are 8-bit steps divided by 255: 55 / 255 = 0.2156863 and 114 / 255 = 0.4470588.
inline constexpr Engine::Color Blue{0.2156863f, 0.4470588f, 1.0f, 1.0f};
inline constexpr Engine::Color Green{0.402f, 0.812f, 0.0f, 1.0f};
inline constexpr Engine::Color Purple{0.5749487f, 0.1745283f, 1.0f, 1.0f};
inline constexpr Engine::Color Orange{1.0f, 0.598f, 0.0f, 1.0f};
inline constexpr Engine::Color Red{0.8156863f, 0.0f, 0.0f, 1.0f};
inline constexpr Engine::Color Pink{1.0f, 0.0f, 0.4313726f, 1.0f};
inline constexpr Engine::Color Turquoise{0.1803922f, 0.7686275f, 0.7137255f, 1.0f};
inline constexpr Engine::Color DarkGrey{0.189f, 0.201f, 0.245f, 1.0f};
inline constexpr Engine::Color LightGrey{0.782f, 0.806f, 0.887f, 1.0f};

} // namespace Torvelin::TorvelinColors
