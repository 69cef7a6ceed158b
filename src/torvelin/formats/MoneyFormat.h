#pragma once

#include <string>

/// Amounts as the player reads them.
namespace Torvelin::MoneyFormat {

/// "9999", "12.3K", "1.5M", "1.2B"; "INF" for the largest int.
std::string DefaultWithoutIcon(int amount);
/// The same, followed by the inline coin icon.
std::string Default(int amount);

} // namespace Torvelin::MoneyFormat
