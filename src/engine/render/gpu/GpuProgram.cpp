#include "engine/render/gpu/GpuProgram.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"

#include <GLES3/gl3.h>

#include <map>
#include <sstream>

namespace Engine {

namespace {

constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view INCLUDE = "#include \"";
constexpr int MAX_INCLUDE_DEPTH = 8;
constexpr int LOG_LENGTH = 2048;

/// A program, with what it was asked for by.
struct CachedProgram {
    std::string Name;
    std::string Defines;
    std::unique_ptr<GpuProgram> Program;
};

Static<std::map<std::string, std::string>> sources;
Static<std::vector<CachedProgram>> programs;

std::string Expand(const std::string& file, int depth = 0)
{
    const auto source = sources->find(file);
    if (source == sources->end() || depth > MAX_INCLUDE_DEPTH) {
        throw std::runtime_error(Format("shaders/{} is missing, or includes itself", file));
    }
    std::string text;
    std::istringstream lines(source->second);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(INCLUDE)) {
            text += Expand(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()), depth + 1);
        } else {
            text += line + '\n';
        }
    }
    return text;
}

std::string FullText(const std::string& file, std::string_view defines)
{
    std::string text(PREAMBLE);
    std::istringstream names{std::string(defines)};
    for (std::string name; names >> name;) {
        text += Format("#define {}\n", name);
    }
    return text + Expand(file);
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& text)
{
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    char log[LOG_LENGTH] = {};
    glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log);
    glDeleteShader(shader);
    return log;
}

} // namespace

void LoadShaderSources(AssetLoader& loader)
{
    for (const char* extension : {".vert", ".frag", ".glsl"}) {
        for (const std::string& path : loader.ListFiles("shaders", extension)) {
            (*sources)[AssetLoader::NameOf(path) + extension] = loader.ReadText(path).value_or("");
        }
    }
}

GpuProgram& GpuProgram::Get(std::string_view name, std::string_view defines)
{
    for (const CachedProgram& cached : *programs) {
        if (cached.Name == name && cached.Defines == defines) {
            return *cached.Program;
        }
    }
    programs->push_back({std::string(name), std::string(defines), std::make_unique<GpuProgram>(name, defines)});
    return *programs->back().Program;
}

GpuProgram::GpuProgram(std::string_view name, std::string_view defines)
{
    const std::string vertexText = FullText(Format("{}.vert", name), defines);
    const std::string fragmentText = FullText(Format("{}.frag", name), defines);
    _id = glCreateProgram();
    std::string remarks = Attach(_id, GL_VERTEX_SHADER, vertexText);
    remarks += Attach(_id, GL_FRAGMENT_SHADER, fragmentText);
    glLinkProgram(_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        char log[LOG_LENGTH] = {};
        glGetProgramInfoLog(_id, LOG_LENGTH, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(Format("Shader {} [{}] does not build: {}{}", name, defines, remarks, log));
    }
}

GpuProgram::~GpuProgram() { glDeleteProgram(_id); }

void GpuProgram::Use() const { glUseProgram(_id); }

void GpuProgram::Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }

void GpuProgram::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }

void GpuProgram::Set(const char* uniform, Vector2 value) { glUniform2f(Locate(uniform), value.X, value.Y); }

void GpuProgram::Set(const char* uniform, Vector3 value) { glUniform3f(Locate(uniform), value.X, value.Y, value.Z); }

void GpuProgram::Set(const char* uniform, Color value)
{
    glUniform4f(Locate(uniform), value.R, value.G, value.B, value.A);
}

void GpuProgram::Set(const char* uniform, const Matrix& value)
{
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, value.Values.data());
}

void GpuProgram::SetVectors(const char* uniform, std::span<const float> values)
{
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size() / 4), values.data());
}

int GpuProgram::Locate(const char* uniform)
{
    // Literals are told apart by address: the same text at two addresses only costs a second entry.
    for (const auto& [name, location] : _locations) {
        if (name == uniform) {
            return location;
        }
    }
    return _locations.emplace_back(uniform, glGetUniformLocation(_id, uniform)).second;
}

} // namespace Engine
