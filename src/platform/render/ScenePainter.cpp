/*
 * Draws lists of items with OpenGL, filling each shader's uniforms by name. Values come from the
 * item's overrides, then its material, then the shared globals, which the lighting, view and
 * shadow calls fill; lighting and shadows must therefore be set before Draw. Draw sorts the items,
 * picks a shader variant for each and passes it to DrawOne. Each pass holds a SceneState while it
 * works, and Snapshot runs a whole Draw into a texture of its own.
 */
#include "platform/render/ScenePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr auto ShadowsKeyword = "SUN_SHADOWS";

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

bool IsBlended(RenderQueue queue) {
    // Relies on the order of the enum: every queue from Shade onwards blends.
    return queue >= RenderQueue::Shade;
}

/// Solid things go from near to far so that hidden pixels are never shaded, blended ones from far to near.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    // The queue decides first and distance only within it. Of two items at 10 and 30, the nearer
    // goes first in a solid queue, the farther in a blended one.
    if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
    return IsBlended(a.material->queue) ? a.distance > b.distance : a.distance < b.distance;
}

void SetState(const Material& material) {
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_BLEND, IsBlended(material.queue));
    // From Sky onwards depth is tested but not written, so these items cannot hide what is drawn
    // after them.
    glDepthMask(material.queue < RenderQueue::Sky);
}

void Upload(const Shader::Uniform& uniform, const PropertyBlock::Value* value) {
    using Type = Shader::Uniform::Type;
    // get_if gives null for a null value as well as for another type, so a uniform without a match
    // is uploaded as zeros.
    const auto* number = std::get_if<float>(value);
    const auto* matrix = std::get_if<Mat4>(value);
    const auto* given = std::get_if<Vec4>(value);
    // One Vec4 serves all three vector types, as GL reads only the first two, three or four
    // floats.
    const Vec4 vector = given ? *given : Vec4(0);
    switch (uniform.type) {
        case Type::Float: glUniform1f(uniform.location, number ? *number : 0); break;
        case Type::Vec2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case Type::Vec3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case Type::Vec4: glUniform4fv(uniform.location, 1, &vector.x); break;
        case Type::Mat4:
            // There is no fallback here: without a matrix the uniform keeps what the program last
            // held.
            if (matrix) glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &(*matrix)[0][0]);
            break;
        default: break;
    }
}

/// Sets the state that the scene is drawn in, and puts back what it found.
class SceneState {
public:
    SceneState() {
        for (size_t i = 0; i < Capabilities.size(); ++i) _enabled[i] = glIsEnabled(Capabilities[i]);
        for (size_t i = 0; i < Settings.size(); ++i) glGetIntegerv(Settings[i], &_values[i]);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // SetState may have left depth writes off after an earlier pass, and glClear would then
        // not clear the depth.
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        // Expects premultiplied colour: the source is added whole, and alpha only says how much of
        // the background it covers.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    ~SceneState() {
        for (size_t i = 0; i < Capabilities.size(); ++i) Switch(Capabilities[i], _enabled[i]);
        const auto [program, vertexArray, buffer, sourceRgb, targetRgb, sourceAlpha, targetAlpha] = _values;
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBlendFuncSeparate(sourceRgb, targetRgb, sourceAlpha, targetAlpha);
        glActiveTexture(GL_TEXTURE0);
    }

private:
    static constexpr std::array<GLenum, 4> Capabilities{GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND};
    static constexpr std::array<GLenum, 7> Settings{
        GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING, GL_ARRAY_BUFFER_BINDING, GL_BLEND_SRC_RGB,
        GL_BLEND_DST_RGB,   GL_BLEND_SRC_ALPHA,      GL_BLEND_DST_ALPHA};

    std::array<bool, Capabilities.size()> _enabled{};
    std::array<GLint, Settings.size()> _values{};
};

void Unpremultiply(Bitmap& picture) {
    for (Color32& pixel : std::span(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height())) {
        const Color color = pixel.ToColor();
        // Undoes the premultiplying: red 0.5 at alpha 0.5 becomes 1. Fully clear pixels are
        // skipped, as they would divide by zero.
        if (pixel.a > 0) pixel = Color32::From(color.Scaled(1 / color.a));
    }
}

}  // namespace

void ScenePainter::SetLighting(const Lighting& lighting, float time) {
    _globals.SetFloat("_Time", time);
    _globals.SetVector("_SunDirection", Vec4(lighting.towardSun, 0));
    _globals.SetColor("_SunColor", lighting.sunColor);
    _globals.SetColor("_AmbientSky", lighting.air.ambientSky);
    _globals.SetColor("_AmbientGround", lighting.air.ambientGround);
    _globals.SetColor("_ZenithColor", lighting.air.zenith);
    _globals.SetColor("_HorizonColor", lighting.air.horizon);
    _globals.SetColor("_GlowColor", lighting.air.glow);
    _globals.SetVector("_Haze", {lighting.air.hazeDensity, lighting.air.mist, 0, 0});
    // The tint for items whose overrides and material name none.
    _globals.SetColor(Material::ColorProperty, {});
}

void ScenePainter::CastShadows(std::span<const DrawItem> casters, const View& fromSun, int resolution) {
    // The map is kept from call to call and made anew only when the resolution changes.
    if (!_shadowMap || _shadowMap->Width() != resolution) {
        _shadowMap = std::make_shared<RenderTexture>(resolution, resolution, RenderTexture::Format::Shadow);
    }
    const SceneState state;
    const RenderTexture::Target target(*_shadowMap);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Must follow the Target, because SetView reads the current viewport.
    SetView(fromSun);
    Shader& shader = ShaderNamed("ShadowCaster");
    shader.Use();

    // Only the faces turned away from the sun are drawn, so that a lit face cannot shade itself.
    glCullFace(GL_FRONT);
    // One shader serves all casters, whatever shader their materials name. DrawOne still applies
    // the material's state, so a two-sided one turns culling off and casts with both faces.
    for (const DrawItem& item : casters) DrawOne(item, shader);
    // Draw does not choose which face to cull, so the usual one is put back here.
    glCullFace(GL_BACK);

    _globals.SetMatrix("_ShadowMatrix", fromSun.ViewProjection());
    _globals.SetTexture("_ShadowMap", _shadowMap);
    // From now on Draw asks for shader variants with this keyword. DropShadows removes only the
    // keyword and leaves the map for reuse.
    keywords.insert(ShadowsKeyword);
}

void ScenePainter::DropShadows() {
    keywords.erase(ShadowsKeyword);
}

void ScenePainter::Draw(std::vector<DrawItem> items, const View& view, Color background) {
    const SceneState state;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetView(view);

    std::ranges::sort(items, DrawsBefore);
    for (const DrawItem& item : items) {
        // A fresh copy for each item, so that one material's keywords do not carry over to the
        // next.
        Keywords combined = keywords;
        combined.insert(item.material->keywords.begin(), item.material->keywords.end());
        Shader& shader = ShaderNamed(item.material->shader);
        shader.Use(combined);
        DrawOne(item, shader);
    }
}

void ScenePainter::FillTarget(const std::string& shaderName, TexturePtr picture) {
    const SceneState state;
    glDisable(GL_DEPTH_TEST);
    Shader& shader = ShaderNamed(shaderName);
    shader.Use();
    // The temporary material lives until the end of this statement, which is long enough for the
    // item's raw pointer. The Opaque queue keeps blending off, so the picture replaces what was
    // there.
    DrawOne({_screen.get(), Material::Unlit({}, std::move(picture), RenderQueue::Opaque).get()}, shader);
}

Bitmap ScenePainter::Snapshot(std::vector<DrawItem> items, const View& view, int width, int height) {
    const SceneState state;
    RenderTexture canvas(width, height, RenderTexture::Format::AntialiasedColor);
    {
        const RenderTexture::Target target(canvas);
        // Clearing to zero alpha leaves each pixel's alpha as its coverage, which Unpremultiply
        // then divides by.
        Draw(std::move(items), view, {0, 0, 0, 0});
    }
    Bitmap picture = canvas.ReadPixels();
    Unpremultiply(picture);
    return picture;
}

Shader& ScenePainter::ShaderNamed(const std::string& name) {
    // Builds a shader only for a new name. Map entries stay in place, so the reference survives
    // later additions.
    return _shaders.try_emplace(name, name).first->second;
}

void ScenePainter::SetView(const View& view) {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // The height of one pixel at distance 1 in a perspective view. A 60 degree lens has 1.732 in
    // the matrix, so 1080 rows give 2 / (1.732 * 1080), about 0.00107.
    _globals.SetFloat("_PixelSize", 2 / (view.projection[1][1] * static_cast<float>(viewport[3])));
    _globals.SetMatrix("_ViewProjection", view.ViewProjection());
    _globals.SetVector("_CameraPosition", Vec4(view.position, 1));
}

void ScenePainter::DrawOne(const DrawItem& item, Shader& shader) {
    SetState(*item.material);
    _globals.SetMatrix("_Model", item.model);
    _globals.SetFloat("_ShapeWeight", item.shapeWeight);

    int unit = 0;
    for (const auto& uniform : shader.Uniforms()) {
        const auto* value = Lookup(item, uniform.name);
        if (uniform.type != Shader::Uniform::Type::Texture) {
            Upload(uniform, value);
            continue;
        }
        // A missing or null texture is replaced by the white pixel, so the unit never keeps a
        // texture from an earlier item.
        const auto* texture = std::get_if<TexturePtr>(value);
        (texture && *texture ? **texture : _white).Bind(unit);
        // Only textures use up units, numbered from 0 for each item.
        glUniform1i(uniform.location, unit++);
    }
    item.mesh->Draw();
}

const PropertyBlock::Value* ScenePainter::Lookup(const DrawItem& item, std::string_view name) const {
    if (const auto* value = item.overrides ? item.overrides->Find(name) : nullptr) return value;
    if (const auto* value = item.material->Find(name)) return value;
    return _globals.Find(name);
}

}  // namespace Platform
