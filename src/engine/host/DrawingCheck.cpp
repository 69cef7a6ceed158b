/*
 * Collects a builder for each program first, then runs them in turn, so a shader that fails does
 * not keep the later ones from being tried. Faults go to the loader, one for each file. Exceptions
 * other than ShaderFault pass to the caller.
 */
#include "engine/host/DrawingCheck.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/draw/EdgeSmoothing.h"
#include "engine/render/draw/ShaderVariant.h"
#include "engine/render/draw/ShadowMap.h"
#include "engine/render/draw/Sky.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/ui/paint/UiBatcher.h"

#include <algorithm>
#include <functional>
#include <set>

namespace Engine {

void CheckDrawing(AssetLoader& loader)
{
    std::vector<std::function<GpuProgram&()>> programs{SkyProgram, SmoothingProgram};
    for (const bool isSkinned : {false, true}) {
        programs.emplace_back([isSkinned]() -> GpuProgram& { return ShadowProgram(isSkinned); });
    }
    // Relies on the kinds running from 0 without a gap up to Text; one placed after it would not
    // be built here.
    for (int kind = 0; kind <= static_cast<int>(UiDrawState::Shader::Text); ++kind) {
        programs.emplace_back([kind]() -> GpuProgram& { return UiProgram(static_cast<UiDrawState::Shader>(kind)); });
    }
    for (const ShaderVariant& variant : ShaderVariant::All()) {
        programs.emplace_back([variant]() -> GpuProgram& { return variant.Program(); });
    }

    std::set<std::string> blamed;
    for (const auto& build : programs) {
        try {
            build();
        } catch (const ShaderFault& fault) {
            // A file that could not be read, or not as text, is noted already.
            const bool isNoted = std::ranges::any_of(
                loader.Mistakes(), [&](const std::string& mistake) { return mistake.starts_with(fault.File + ": "); });
            // Two variants that fail on one file give one report, with the first problem.
            if (blamed.insert(fault.File).second && !isNoted) {
                loader.Report(fault.File, fault.Problem);
            }
        }
    }
}

} // namespace Engine
