#pragma once

#include <string>

/// Durations as the player reads them.
namespace Torvelin::TimeFormat {

/// The largest unit and the one below it: "1d 1h", "1h 0m", "2m 5s", "59s". Throws std::invalid_argument for NaN.
std::string FormatTime(float seconds);

} // namespace Torvelin::TimeFormat
