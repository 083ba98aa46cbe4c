/*
 * Paints pictures from formulas over the unit square and wraps them in the materials that models
 * share. Each painter turns a point into a colour, often with an alpha that cuts the shape out;
 * PaintTexture keeps the painter until the texture is drawn. Small factories set the shader values
 * and keywords that a family of materials has in common. Sailcloth and Bunting make a new material
 * on each call, but all sailcloth shares one picture of tears.
 */
#include "content/modelling/Palette.h"

#include "content/modelling/Patterns.h"

namespace Quorvane {
namespace {

// For pictures whose left and right edges meet, as patterns from TilingNoise and TilingCells do.
constexpr Sampling Tiled{.repeat = true};

/// 0 in the middle of the picture, 1 at the middle of an edge.
float FromCenter(Vec2 at) {
    // Corners reach about 1.41, so painters of round shapes fade to nothing by 1.
    return glm::length(at - 0.5f) * 2;
}

/// The net of bubbles that foam breaks into: 1 on its threads.
float Lace(Vec2 at, int cells) {
    const Vec2 warp(TilingNoise(at, {6, 6}, 1, 3), TilingNoise(at, {6, 6}, 1, 4));
    const Vec2 warped = at + warp * 0.07f;
    // The nearest point is farthest away on the borders between cells, so the borders become
    // threads. A second, finer net breaks up the first.
    return Ramp(0.1f, 0.85f, TilingCells(warped, cells).x * 0.6f + TilingCells(warped, 2 * cells + 1, 2).x * 0.45f);
}

Color Planks(Vec2 at) {
    constexpr int rows = 8;
    const int row = static_cast<int>(at.y * rows);
    // Each row is shifted by its own amount, so the butt joints, where this is 0, do not line up
    // from row to row.
    const float along = Math::Repeat(at.x + Scatter(row, 1) * 0.8f + 0.1f, 1);
    const float seam = std::min(Ramp(0, 0.16f, Math::Repeat(at.y * rows, 1)), Ramp(0, 0.012f, along));
    // With 4 bumps along the planks and 48 across them, the noise is drawn out into grain.
    const float tone = 0.88f + 0.08f * Scatter(row, 2) + 0.07f * TilingNoise(at, {4, 48}, 2);
    return Grey(tone * (0.72f + 0.28f * seam));
}

Color Mottle(Vec2 at) {
    // Both distances are equal on a border between cells, so their difference darkens the borders.
    const Vec2 cells = TilingCells(at, 9);
    return Grey(0.76f + 0.24f * TilingNoise(at, {8, 8}, 4) + 0.07f * Ramp(0, 0.25f, cells.y - cells.x));
}

/// Few points are low, so light damage makes a few round holes, and no sail is ever shot away whole.
Color Tears(Vec2 at) {
    const float hole =
        TilingCells(at, 5, 7).x + 0.5f * TilingNoise(at, {3, 3}, 1, 9) + 0.22f * TilingNoise(at, {24, 24}, 2) - 0.3f;
    // On a point, with both noises at 0.5, hole is 0.06 and the level 0.145, which tears early;
    // 0.6 cells away the level is past 1.
    return Grey(0.04f + hole * 1.75f);
}

Color Billow(Vec2 at) {
    const float lump = 1 - TilingCells(at, 4, 5).x;
    // Where a lump falls away upwards this sample is the lower one, and the spot is brightened as
    // if lit from above.
    const float lumpAbove = 1 - TilingCells(at + Vec2(-0.02f, 0.05f), 4, 5).x;
    // The first ramp lets the outline bulge with the lumps; the second brings alpha to 0 at the
    // rim whatever they do.
    const float body = Ramp(1.02f, 0.62f, FromCenter(at) + 0.3f * (1 - lump)) * Ramp(1, 0.9f, FromCenter(at));
    return Grey(0.86f + 0.14f * at.y + 0.2f * (lump - lumpAbove), body);
}

Color Glow(Vec2 at) {
    return Grey(1, std::pow(Math::Clamp01(1 - FromCenter(at)), 2.f));
}

Color Flame(Vec2 at) {
    const float heat = 1 - FromCenter(at) - 0.36f * TilingNoise(at, {5, 5}, 2);
    // Alpha is full from a heat of 0.25, but the colour pales up to 0.75, so the rim stays orange
    // around a near-white core.
    return Math::Lerp(Color::Hex(0xff7a2e), Color::Hex(0xfffbe0), Ramp(0.15f, 0.75f, heat))
        .WithAlpha(Ramp(0, 0.25f, heat));
}

Color Tongue(Vec2 at) {
    const float sway = 0.13f * at.y * std::sin(at.y * 9);
    // Nothing at either end, and widest, 0.315, a quarter of the way up.
    const float halfWidth = 0.42f * std::sqrt(Math::Clamp01(at.y * 4)) * (1 - at.y);
    const float heat = (halfWidth - std::abs(at.x - 0.5f - sway)) * 3.2f;
    const Color color = Math::Lerp(Color::Hex(0xff5a1c), Color::Hex(0xffe98a), Ramp(0.15f, 0.8f, heat));
    return color.WithAlpha(Ramp(0, 0.2f, heat) * Ramp(0, 0.2f, at.y));
}

Color Droplets(Vec2 at) {
    const float density = 1 - FromCenter(at);
    return Color{0.8f + 0.2f * at.y, 0.92f + 0.08f * at.y, 1}.WithAlpha(
        Ramp(0, 0.55f, density * 1.2f - TilingCells(at, 9).x * 0.8f) * Ramp(0, 0.2f, density));
}

Color Splinter(Vec2 at) {
    const float halfWidth = 0.2f * (1 - std::abs(at.y - 0.4f) / 0.55f);
    return Grey(at.x < 0.5f ? 0.75f : 1, Ramp(0, 0.05f, halfWidth - std::abs(at.x - 0.5f)));
}

Color Streak(Vec2 at) {
    return Grey(1, Ramp(0.5f, 0.05f, std::abs(at.x - 0.5f)));
}

Color FoamRing(Vec2 at) {
    const float radius = FromCenter(at);
    // In the middle only the lace counts, at most 0.7 and so short of the 0.75 where foam begins,
    // which keeps the ring open.
    return Grey(1, Ramp(0.75f, 1.15f, Ramp(0.1f, 0.8f, radius) * 0.8f + Lace(at, 12) * 0.7f) * Ramp(1, 0.8f, radius));
}

Color FoamPatch(Vec2 at) {
    const float body = Ramp(1, 0.1f, FromCenter(at));
    return Grey(1, Ramp(0.65f, 1.2f, body * 0.8f + Lace(at, 6) * 0.7f) * Ramp(0, 0.3f, body));
}

/// Two lines of foam that the stern leaves behind, with paler, churned water between them.
Color Wake(Vec2 at) {
    // Folds the two halves together, so that one ramp around 0.68 draws both lines.
    const float off = std::abs(at.x - 0.5f) * 2;
    const float churn =
        0.5f * Ramp(0.55f, 0, off) + 0.66f * Ramp(0.3f, 0, std::abs(off - 0.68f)) + 0.25f * TilingNoise(at, {3, 4});
    const float foam = Ramp(0.7f, 1.15f, churn + Lace(at, 14) * 0.62f);
    return Math::Lerp(Color::Hex(0x9be8ee), Grey(1), foam).WithAlpha((0.3f + 0.7f * foam) * Ramp(1, 0.75f, off));
}

Color Wash(Vec2 at) {
    return Grey(1, Ramp(0.7f, 1.1f, 1.15f * (1 - at.y) + Lace(at, 5) * 0.62f) * Ramp(1, 0.7f, at.y));
}

/// Takes the colour of the scene's light.
MaterialPtr Daylit(TexturePtr picture, RenderQueue queue = RenderQueue::Transparent) {
    auto material = Material::Unlit({}, std::move(picture), queue);
    material->SetFloat("_Daylight", 1);
    return material;
}

MaterialPtr Afloat(TexturePtr picture) {
    auto material = Daylit(std::move(picture), RenderQueue::Decal);
    material->keywords.insert("ON_SEA");
    return material;
}

MaterialPtr Shining(TexturePtr picture, float additive) {
    auto material = Material::Unlit({}, std::move(picture), RenderQueue::Glow);
    material->SetFloat("_Additive", additive);
    return material;
}

MaterialPtr Cloth(TexturePtr picture, Vec3 flutter) {
    auto material = Material::Diffuse({}, std::move(picture));
    material->name = material->shader = "ClothCutout";
    material->twoSided = true;
    material->SetVector("_Flutter", Vec4(flutter, 0));
    return material;
}

}  // namespace

Palette::Palette(Engine& engine)
    : System(engine),
      timber(Material::Diffuse({}, PaintTexture(128, 128, Planks, Tiled))),
      ground(Material::Diffuse({}, PaintTexture(128, 128, Mottle, Tiled))),
      plain(Material::Diffuse()),
      rope(Material::Unlit()),
      smoke(Daylit(PaintTexture(64, 64, Billow))),
      glow(Shining(PaintTexture(32, 32, Glow), 1)),
      flame(Shining(PaintTexture(64, 64, Flame), 0.45f)),
      tongue(Shining(PaintTexture(64, 64, Tongue), 0.25f)),
      spray(Daylit(PaintTexture(64, 64, Droplets))),
      splinter(Daylit(PaintTexture(32, 32, Splinter))),
      streak(Daylit(PaintTexture(16, 2, Streak, Tiled))),
      shade(Afloat(nullptr)),
      foamRing(Afloat(PaintTexture(128, 128, FoamRing))),
      foamPatch(Afloat(PaintTexture(64, 64, FoamPatch))),
      wake(Afloat(PaintTexture(192, 192, Wake, Tiled))),
      wash(Afloat(PaintTexture(96, 96, Wash, Tiled))),
      _tears(PaintTexture(128, 128, Tears, Tiled)) {
    plain->twoSided = true;
    // The list copies pointers, so the keyword reaches the shared materials themselves.
    for (const auto& billowing : {smoke, glow, flame, tongue}) billowing->keywords.insert("ABOVE_SEA");
    rope->name = rope->shader = "Rope";
    shade->queue = RenderQueue::Shade;
    wash->SetVector("_Scroll", {0.22f, 0, 0, 0});
}

MaterialPtr Palette::Sailcloth(TexturePtr picture) const {
    auto material = Cloth(std::move(picture), {0.13f, 0.9f, 2.6f});
    material->keywords.insert("TEARS");
    material->SetTexture("_TearTex", _tears);
    return material;
}

MaterialPtr Palette::Bunting(TexturePtr picture) const {
    return Cloth(std::move(picture), {0.55f, 3.4f, 7});
}

}  // namespace Quorvane
