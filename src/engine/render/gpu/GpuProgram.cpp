#include "engine/render/gpu/GpuProgram.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/core/Utf8.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <regex>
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

/// The text of one stage, and where each of its lines comes from.
struct StageText {
    /// A file and a line in it, from 1.
    struct Origin {
        std::string File;
        int Line = 0;
        std::string FollowedFile; ///< On the first code after an include: the included file, which may be cut short.
    };

    std::string Text;
    std::vector<Origin> Origins; ///< By line of the text, from 0.
    std::string EndedInclude;    ///< An included file that no code has followed yet.

    void Add(const std::string& line, Origin origin)
    {
        Text += line + '\n';
        const std::size_t code = line.find_first_not_of(" \t\r");
        if (code != std::string::npos && line.compare(code, 2, "//") != 0) {
            origin.FollowedFile = std::exchange(EndedInclude, {});
        }
        Origins.push_back(std::move(origin));
    }
};

Static<std::map<std::string, std::string>> sources;
Static<std::vector<CachedProgram>> programs;

std::string PathOf(const std::string& file) { return "shaders/" + file; }

/// Appends a file with its includes in place. The driver only counts the lines of the whole, and #line would not
/// help: an include within #ifdef would take its directives out with it.
void Append(const std::string& file, StageText& stage, int depth)
{
    const auto source = sources->find(file);
    if (source == sources->end()) {
        throw ShaderFault(PathOf(file), "expected a readable file");
    }
    std::istringstream lines(source->second);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (!line.starts_with(INCLUDE)) {
            stage.Add(line, {file, lineNumber});
            continue;
        }
        const std::size_t end = line.find('"', INCLUDE.size());
        const std::string included = line.substr(INCLUDE.size(), end - INCLUDE.size());
        if (end == std::string::npos) {
            throw ShaderFault(PathOf(file), Format("line {}: expected #include \"NAME.glsl\"", lineNumber));
        }
        if (!sources->contains(included)) {
            throw ShaderFault(PathOf(file), Format("line {}: includes {}, which is not there", lineNumber, included));
        }
        if (depth >= MAX_INCLUDE_DEPTH) {
            throw ShaderFault(PathOf(file),
                              Format("line {}: includes {}, which includes itself", lineNumber, included));
        }
        Append(included, stage, depth + 1);
        stage.EndedInclude = included;
    }
}

StageText FullText(const std::string& file, std::string_view defines)
{
    StageText stage;
    std::istringstream preamble{std::string(PREAMBLE)};
    for (std::string line; std::getline(preamble, line);) {
        stage.Add(line, {file, 0});
    }
    std::istringstream names{std::string(defines)};
    for (std::string name; names >> name;) {
        stage.Add(Format("#define {}", name), {file, 0});
    }
    Append(file, stage, 0);
    return stage;
}

/// The first remark of a driver's log that points into the text, as "shaders/toon.frag" and "line 12: error: ...".
/// Drivers write "0:12(5): error: ..." or "ERROR: 0:12: ...", where 0 is the source string and 12 its line.
ShaderFault Blame(const StageText& stage, const std::string& log, const std::string& built)
{
    static const std::regex REMARK(R"((?:ERROR: )?0:(\d{1,9})(?:\(\d+\))?: *(.*))");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, REMARK)) {
            continue;
        }
        const std::size_t index = std::stoul(match[1]) - 1;
        if (index < stage.Origins.size() && stage.Origins[index].Line > 0) {
            const StageText::Origin& origin = stage.Origins[index];
            const std::string after = origin.FollowedFile.empty() ? "" : Format(", where {} ends", origin.FollowedFile);
            return {PathOf(origin.File), Format("line {}{}: {}{}", origin.Line, after, match[2].str(), built)};
        }
    }
    const std::string first = log.substr(0, log.find('\n'));
    return {PathOf(stage.Origins.front().File), Format("{}{}", first.empty() ? "does not compile" : first, built)};
}

/// Compiles one stage into the program, or throws what the driver has against it.
void Attach(GLuint program, GLenum stage, const StageText& text, const std::string& built)
{
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.Text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[LOG_LENGTH] = {};
    glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log);
    if (isCompiled == GL_FALSE) {
        glDeleteShader(shader);
        glDeleteProgram(program);
        throw Blame(text, log, built);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

void LoadShaderSources(AssetLoader& loader)
{
    for (const char* extension : {".vert", ".frag", ".glsl"}) {
        for (const std::string& path : loader.ListFiles("shaders", extension)) {
            std::optional<std::string> text = loader.ReadText(path);
            if (!text) {
                continue;
            }
            if (const std::optional<int> line = FindNonTextLine(*text)) {
                loader.Report(path, Format("line {}: expected UTF-8 text", *line));
            } else if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
                loader.Report(path, "expected GLSL, found an empty file");
            } else {
                (*sources)[AssetLoader::NameOf(path) + extension] = std::move(*text);
            }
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
    std::unique_ptr<GpuProgram> program;
    try {
        program = std::make_unique<GpuProgram>(name, defines);
    } catch (const ShaderFault&) {
        // Told once: from then on it draws nothing, rather than being told again every frame that asks for it.
        programs->push_back({std::string(name), std::string(defines), std::unique_ptr<GpuProgram>(new GpuProgram())});
        throw;
    }
    programs->push_back({std::string(name), std::string(defines), std::move(program)});
    return *programs->back().Program;
}

ShaderFault::ShaderFault(std::string file, std::string problem)
    : std::runtime_error(Format("{}: {}", file, problem)), File(std::move(file)), Problem(std::move(problem))
{
}

GpuProgram::GpuProgram(std::string_view name, std::string_view defines)
{
    const StageText vertexText = FullText(Format("{}.vert", name), defines);
    const StageText fragmentText = FullText(Format("{}.frag", name), defines);
    _id = glCreateProgram();
    // For a fault that only some variants have.
    std::string built(defines.substr(0, defines.find_last_not_of(' ') + 1));
    built = built.empty() ? "" : Format(" (built with {})", built);
    Attach(_id, GL_VERTEX_SHADER, vertexText, built);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentText, built);
    glLinkProgram(_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        char log[LOG_LENGTH] = {};
        glGetProgramInfoLog(_id, LOG_LENGTH, nullptr, log);
        glDeleteProgram(_id);
        const std::string first(log, std::find(log, log + LOG_LENGTH, '\n'));
        const bool isFragment = first.find("fragment") != std::string::npos;
        const bool isVertex = first.find("vertex") != std::string::npos;
        const std::string file = isFragment == isVertex ? Format("shaders/{}.vert and {}.frag", name, name)
                                                        : Format("shaders/{}.{}", name, isVertex ? "vert" : "frag");
        throw ShaderFault(file, Format("does not link: {}{}", first, built));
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
