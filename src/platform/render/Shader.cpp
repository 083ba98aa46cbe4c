/*
 * Turns a shader file into linked GPU programs, one for each distinct set of defines, and writes
 * uniforms to the one in use. `Use` reads the source once, finds or builds the variant and makes
 * it current. `Uniforms` and the `Set` overloads then look in that variant, so `Use` has to come
 * first, with a GL context current.
 */
#include "platform/render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "base/Files.h"

namespace Platform {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Pastes included files in place, recursively, so includes must not form a cycle. The directive
// counts only at the very start of a line; an indented one is passed on to the compiler unchanged.
// From `#include "fog.glsl"` the name taken is what lies between the first quote and the last,
// `fog.glsl`.
std::string ReadSource(const std::string& file) {
    constexpr std::string_view include = "#include \"";
    std::istringstream lines(ReadFile(AssetPath("shaders/" + file)));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        const bool included = line.starts_with(include);
        source += included ? ReadSource(line.substr(include.size(), line.rfind('"') - include.size())) : line + '\n';
    }
    return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL keeps an attached shader alive until its program lets go of it, so deleting it here ties
    // its life to the program. Doing so before the check covers the throwing path too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("Shader {} does not compile: {}", name, log.data()));
}

Shader::Uniform::Type TypeOf(GLenum type) {
    using enum Shader::Uniform::Type;
    switch (type) {
        case GL_FLOAT: return Float;
        case GL_FLOAT_VEC2: return Vec2;
        case GL_FLOAT_VEC3: return Vec3;
        case GL_FLOAT_VEC4: return Vec4;
        case GL_FLOAT_MAT4: return Mat4;
        case GL_SAMPLER_2D:
        case GL_SAMPLER_2D_SHADOW: return Texture;
        default: return Other;
    }
}

// An array is one entry, and GL reports its name with `[0]` at the end, so `Set` finds it only
// under that name.
std::vector<Shader::Uniform> ListUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Shader::Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        uniforms.push_back({name.data(), TypeOf(type), glGetUniformLocation(program, name.data())});
    }
    return uniforms;
}

}  // namespace

void Shader::Use(const Keywords& keywords) {
    if (_source.empty()) _source = ReadSource(_name + ".glsl");

    // A keyword that the source never tests would only compile the same program again.
    std::string defines;
    for (const auto& keyword : keywords) {
        auto [mention, isNew] = _mentions.try_emplace(keyword);
        // A plain text search: a keyword inside a comment or a longer word also counts, which
        // costs a needless variant but never a wrong one. If the source mentions only FOG, the
        // sets {FOG} and {FOG, RAIN} both give `#define FOG` and share one program.
        if (isNew) mention->second = _source.find(keyword) != std::string::npos;
        if (mention->second) defines += "#define " + keyword + '\n';
    }

    Variant& variant = _variants[defines];
    // When `Build` throws, the entry stays without a program, so the next `Use` tries again, and
    // `_current` still points at the earlier variant. Map entries do not move as others are added,
    // which keeps that pointer good.
    if (!variant.program) variant = Build(defines);
    glUseProgram(variant.program.Name());
    _current = &variant;
}

const std::vector<Shader::Uniform>& Shader::Uniforms() const {
    if (!_current) throw std::logic_error("Shader " + _name + " is not in use");
    return _current->uniforms;
}

// GL writes to whichever program is current, while the location comes from this shader's variant.
// Another shader's `Use` in between would send the value to the wrong program.
void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(LocationOf(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(LocationOf(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
    glUniform2f(LocationOf(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
    glUniform4f(LocationOf(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(LocationOf(uniform), 1, GL_FALSE, &value[0][0]);
}

Shader::Variant Shader::Build(const std::string& defines) const {
    GpuObject program(GpuObject::Kind::Program);
    // The version line must come first in GLSL, and the defines must precede the source that tests
    // them.
    const auto stageSource = [&](std::string_view stage, std::string_view varying) {
        return fmt::format("{}#define {}\n#define VARYING {}\n{}{}", Preamble, stage, varying, defines, _source);
    };
    AttachStage(program.Name(), GL_VERTEX_SHADER, stageSource("VERTEX", "out"), _name);
    AttachStage(program.Name(), GL_FRAGMENT_SHADER, stageSource("FRAGMENT", "in"), _name);
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader {} does not link: {}", _name, log.data()));
    }
    auto uniforms = ListUniforms(program.Name());
    return {std::move(program), std::move(uniforms)};
}

int Shader::LocationOf(std::string_view uniform) const {
    for (const auto& candidate : Uniforms()) {
        if (candidate.name == uniform) return candidate.location;
    }
    // GL silently ignores a write to location -1.
    return -1;
}

}  // namespace Platform
