/*
 * Builds the water of a map from two shared parts, a disc of widening rings and a repeating wave
 * picture, both held by SeaParts. MakeWaves picks the wave trains and WaterAt sums them for each
 * pixel. AddSea then places a trigger volume and one surface per quality, each with its own
 * material carrying the map's colours and shore picture, and lists the surfaces with the
 * WaterController.
 */
#include "content/maps/Seascape.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Patterns.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "presentation/environment/QualityObjects.h"
#include "presentation/environment/WaterAdditionalRenderer.h"

namespace Quorvane {
namespace {

constexpr Vec3 TriggerSize{4000, 40, 4000};

/// One train of waves. It fits the picture a whole number of times each way.
struct Wave {
    // Points across the crests, and its length is the number of waves in one picture.
    Vec2 cycles;
    float height;
    float phase;
};

// The fixed seed gives the same sea on every run. The frequency grows by 9.5% a step from 2.6,
// which makes 26 trains, longest first.
std::vector<Wave> MakeWaves() {
    Random random(5);
    std::vector<Wave> waves;
    for (float frequency = 2.6f; frequency < 26; frequency *= 1.095f) {
        const float heading = 0.5f + random.Range(-1.15f, 1.15f);
        // Rounding bends the heading a little but lets the edges of the picture meet: (2.28, 1.25)
        // becomes (2, 1). From 2.6 upwards the result cannot be (0, 0), which WaterAt relies on
        // when it divides by the length.
        const Vec2 cycles = glm::round(Vec2(std::cos(heading), std::sin(heading)) * frequency);
        waves.push_back({cycles, 0.36f / std::pow(frequency, 1.2f), random.Range(0.f, 2 * Math::Pi)});
    }
    return waves;
}

Color WaterAt(const std::vector<Wave>& waves, Vec2 at) {
    float height = 0;
    Vec2 slope(0);
    Vec2 pulled = at;
    for (const Wave& wave : waves) {
        // Peaked crests and flat troughs; the longer waves drag the shorter ones along.
        const float angle = 2 * Math::Pi * glm::dot(wave.cycles, pulled) + wave.phase;
        const float crest = std::exp(std::sin(angle) - 1);
        // This is the gradient of the wave without its factor of 2 pi, which the scale of the
        // returned slope has to cover.
        const Vec2 rise = wave.cycles * wave.height * crest * std::cos(angle);
        // 0.466 is the mean of the crest curve over a full turn, so each train averages out near
        // zero and the height stays centred on 0.5.
        height += wave.height * (crest - 0.466f);
        slope += rise;
        pulled -= rise * 0.1f / glm::length(wave.cycles);
    }
    const float lace = TilingCells(at + slope * 0.02f, 14).x * 0.75f + TilingNoise(at, {8, 8}, 2) * 0.35f;
    // Slope and height can be negative, so they are stored around 0.5.
    return {0.5f + slope.x * 0.95f, 0.5f + slope.y * 0.95f, 0.5f + height * 2.1f, lace};
}

/// What the seas of all maps share.
struct SeaParts : System {
    explicit SeaParts(Engine& engine) : System(engine) {
        // Rings close enough for the swell near the camera, then ever wider out to the horizon.
        static constexpr std::array<float, 23> radii{0,   12,  24,  36,  48,  60,   72,   85,   100,  118,  140,  175,
                                                     230, 320, 450, 650, 950, 1400, 2000, 2800, 4000, 6500, 40000};
        constexpr int rings = radii.size() - 1;
        MeshBuilder builder;
        // The last column goes back to a bearing of 0, so both sides of the seam share exact
        // positions. Rounding guards against v * rings landing just under a whole number: row 5
        // has to pick 60 metres, not 48.
        builder.Grid(36, rings, Math::Up, [](float u, float v) {
            return Vertex{.position = Math::Euler(0, u < 1 ? 360 * u : 0, 0) * Math::Forward *
                                      radii.at(Math::RoundToInt(v * rings))};
        });
        grid = builder.Build();
    }

    MeshPtr grid;
    TexturePtr waves =
        PaintTexture(256, 256, [waves = MakeWaves()](Vec2 at) { return WaterAt(waves, at); }, {.repeat = true});
};

MaterialPtr SeaMaterial(const SeaParts& parts, const Climate& climate, const ShoreMap& shores, WaterType type) {
    auto material = std::make_shared<Material>();
    material->name = "Sea" + EnumName(type);
    material->shader = "Sea";
    material->queue = RenderQueue::Sea;
    material->tags["WATERMODE"] = "Simple";
    // The tests add up, so Lux gets both keywords as long as WaterType keeps its rising order.
    if (type >= WaterType::Good) material->keywords.insert("SEA_RIPPLES");
    if (type >= WaterType::Lux) material->keywords.insert("SEA_WHITECAPS");
    material->SetTexture("_WaveTex", parts.waves);
    material->SetTexture("_ShoreTex", shores.texture);
    // A scale and an offset that map metres around the origin to the picture: with an extent of
    // 1000, 250 metres gives 0.75. The extent must not be left at its default of 0.
    material->SetVector("_ShoreMapping", {1 / shores.extent, 0.5f, 0, 0});
    material->SetColor("_DeepColor", climate.deep);
    material->SetColor("_CrestColor", climate.crest);
    material->SetColor("_ShallowColor", climate.shallow);
    return material;
}

}  // namespace

void AddSea(Node& root, const Climate& climate, const ShoreMap& shores) {
    Node& water = root.AddChild("Water");
    water.SetLayer(Layers::Water);
    auto& trigger = water.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = TriggerSize;
    // Half the height down, at -20, the box reaches from 40 metres deep up to the water level.
    trigger.center.y = -TriggerSize.y / 2;

    const auto& parts = root.GetEngine().Get<SeaParts>();
    auto& controller = water.Add<WaterController>();
    for (WaterType type : {WaterType::Simple, WaterType::Good, WaterType::Lux}) {
        Node& surface = water.AddChild(EnumName(type));
        surface.Add<MeshRenderer>(parts.grid, SeaMaterial(parts, climate, shores, type));
        surface.Add<WaterAdditionalRenderer>();
        controller.waters.push_back({type, surface});
    }
}

}  // namespace Quorvane
