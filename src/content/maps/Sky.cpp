/*
 * Paints a band of clouds pixel by pixel, wraps it round a dome, and lights the map with a sun.
 * SkyParts holds the dome and the picture for all maps, which works because the picture stores
 * only light and thickness. AddSky gives each map its own material with the cloud colours, and a
 * sun node with the light and air of its climate.
 */
#include "content/maps/Seascape.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Patterns.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "presentation/environment/Scenery.h"

namespace Quorvane {
namespace {

/// The picture of the clouds goes twice round the horizon, and this many degrees up.
constexpr float CloudBand = 36;
// The width covers 180 degrees and the height 36, about 11 pixels per degree each way, so shapes
// are hardly distorted. The cloud positions in Paint are written for this size.
constexpr glm::ivec2 CloudPixels{2048, 400};

/// Heaps cumulus up from round puffs. Red is how much light a point gets, alpha how thick it is.
class CloudPainter {
public:
    // Moves the picture out at the end, so a painter is good for one call.
    Bitmap Paint() {
        // The low ones are far away: small, flat, and behind the others.
        for (int cloud = 0; cloud < 22; ++cloud)
            AddCloud(_random.Range(0.f, 2048.f), _random.Range(14.f, 50.f), _random.Range(45.f, 110.f), 0.3f);
        // Each cloud gets its own slot of 256 pixels and shifts by at most 0.7 of it, which
        // spreads the eight round the whole width.
        for (int cloud = 0; cloud < 8; ++cloud)
            AddCloud(256 * (cloud + _random.Value() * 0.7f), _random.Range(52.f, 120.f), _random.Range(70.f, 150.f),
                     0.52f);
        for (int cloud = 0; cloud < 5; ++cloud)
            AddCloud(410 * (cloud + _random.Value() * 0.7f), _random.Range(170.f, 280.f), _random.Range(90.f, 170.f),
                     0.4f);
        return std::move(_picture);
    }

private:
    void AddCloud(float x, float base, float reach, float tallness) {
        const float height = reach * tallness;
        const float summit = _random.Range(-0.35f, 0.35f);
        // From the top down, so that the lower puffs stand in front.
        constexpr int puffs = 46;
        for (int puff = 0; puff < puffs; ++puff) {
            // The power crowds the puffs towards the base: the first is at level 1, but the one
            // halfway through is already down at 0.29.
            const float level = std::pow(1 - static_cast<float>(puff) / puffs, 1.8f);
            // Puffs spread over the full reach at the base and gather within 0.15 of the summit at
            // the top. The result stays within -1 and 1, so the radius below stays positive.
            const float across = summit * level + _random.Range(-1.f, 1.f) * (1 - level * 0.85f);
            const float radius = height * _random.Range(0.24f, 0.46f) * (1 - 0.62f * std::abs(across));
            AddPuff({x + across * reach, base + level * height + radius * 0.3f}, radius, base, height);
        }
    }

    void AddPuff(Vec2 center, float radius, float base, float height) {
        constexpr float stretch = 1.35f;
        const glm::ivec2 from(center - Vec2(stretch, 1) * radius), to(center + Vec2(stretch, 1) * radius);
        // The bottom row and the top seven stay clear. The dome clamps its texture coordinates to
        // those edges, and a cloud there would smear across the rest of the sky.
        for (int y = std::max(from.y, 1); y <= std::min(to.y, CloudPixels.y - 8); ++y) {
            const float aboveBase = static_cast<float>(y) - base;
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 off = (Vec2(x, y) - center) / Vec2(stretch * radius, radius);
                const float cover = Ramp(1, 0.78f, glm::length(off)) * Ramp(-4, 3, aboveBase);
                const float light = 0.2f + 0.75f * Ramp(-2, height * 0.75f, aboveBase) + 0.24f * off.y - 0.08f * off.x;
                // Wraps puffs round the sides, so column 2050 lands on 2 and -10 on 2038. The
                // width is added first because % keeps the sign in C++.
                Color32& pixel = _picture.At((x + CloudPixels.x) % CloudPixels.x, y);
                const Color under = pixel.ToColor();
                const float alpha = cover + under.a * (1 - cover);
                // Colour is not premultiplied, so the new light weighs cover / alpha: half cover
                // over half alpha gives 0.75 alpha and a weight of two thirds. The test also
                // avoids 0 / 0 on clear pixels.
                if (cover > 0)
                    pixel = Color32::From(Grey(Math::Lerp(under.r, Math::Clamp01(light), cover / alpha), alpha));
            }
        }
    }

    Random _random{11};
    Bitmap _picture{CloudPixels.x, CloudPixels.y, {230, 230, 230, 0}};
};

/// What the skies of all maps share.
struct SkyParts : System {
    explicit SkyParts(Engine& engine) : System(engine) {
        MeshBuilder builder;
        builder.Grid(32, 12, Math::Up, [](float u, float v) {
            // Squaring v packs the rows near the horizon, where the clouds are: the middle row is
            // at 21 degrees, the last at 90.
            const float elevation = -1.5f + 91.5f * std::pow(v, 2.f);
            // The lower clamp also keeps the coordinates from being exactly (0, 0), which Grid
            // would take as unset and replace.
            return Vertex{.position = Math::Euler(-elevation, 360 * u, 0) * Math::Forward,
                          .uv = {2 * u, Math::Clamp(elevation / CloudBand, 0.002f, 0.995f)}};
        });
        dome = builder.Build();
    }

    MeshPtr dome;
    TexturePtr clouds = std::make_shared<Texture>(
        CloudPixels.x, CloudPixels.y, [] { return CloudPainter().Paint(); },
        Sampling{.repeat = true, .mipmaps = false});
};

}  // namespace

void AddSky(Node& root, const Climate& climate) {
    Node& sun = root.AddChild("Sun");
    // The yaw says where the sun stands, and its light travels the other way: a bearing of 120
    // becomes 300.
    sun.SetLocalEulerAngles({climate.sunHeight, climate.sunYaw + 180, 0});
    auto& light = sun.Add<Light>();
    light.color = climate.sun;
    light.air = climate.air;
    sun.Add<LightHelper>();

    const auto& parts = root.GetEngine().Get<SkyParts>();
    const auto material = Material::Unlit({}, parts.clouds, RenderQueue::Sky);
    material->name = material->shader = "Sky";
    material->SetColor("_CloudLight", climate.cloudLight);
    material->SetColor("_CloudShade", climate.cloudShade);
    material->SetFloat("_CloudCover", climate.cloudCover);

    // The shader keeps the dome around the camera: its scale only saves it from being culled.
    Node& sky = root.AddChild("Sky");
    sky.SetLocalScale(Vec3(1e5f));
    sky.Add<MeshRenderer>(parts.dome, material);
}

}  // namespace Quorvane
