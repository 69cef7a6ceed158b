#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class AssetLoader;

/// A program that does not build, and the file to blame.
class ShaderFault : public std::runtime_error {
public:
    ShaderFault(std::string file, std::string problem);

    std::string File;    ///< "shaders/toon.frag".
    std::string Problem; ///< "line 12: error: ...", from the driver.
};

/// Reads assets/shaders for the programs to come.
void LoadShaderSources(AssetLoader& loader);

/// A linked pair of shaders from assets/shaders. The files leave out the #version and precision lines, and may
/// `#include "name.glsl"`.
class GpuProgram {
public:
    /// The program of `name`.vert and `name`.frag with the space-separated `defines`. It is compiled on first use,
    /// which throws a ShaderFault, and lives as long as the application. After a fault it is one that draws nothing.
    static GpuProgram& Get(std::string_view name, std::string_view defines = {});

    GpuProgram(std::string_view name, std::string_view defines);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    void Use() const;

    // These act on the program in use, and ignore a uniform it lacks. `uniform` must be a string literal.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    /// A vec4.
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Matrix& value);
    /// One vec4 or an array of them, four floats each.
    void SetVectors(const char* uniform, std::span<const float> values);

private:
    /// No program: what is drawn with it is left out.
    GpuProgram() = default;

    int Locate(const char* uniform);

    unsigned _id = 0;
    std::vector<std::pair<const char*, int>> _locations;
};

} // namespace Engine
