#pragma once

#include <string_view>

namespace Engine {
class Object;
}

/// The developer's log: silent unless the build defines TORVELIN_EDITOR_LOG, which no shipped build does.
namespace Torvelin::EditorDebug {

void Log(std::string_view message, const Engine::Object* context = nullptr);
void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
void LogError(std::string_view message, const Engine::Object* context = nullptr);

} // namespace Torvelin::EditorDebug
