/*
 * Emits particles from a node, moves them on the processor and turns them into one mesh of quads
 * for each view. Each late frame first emits what `_owed` has built up to, then moves and expires
 * what is alive. `Restart` arms the emitter, and `GeometryFor` only reads the particles that the
 * last move left.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Quality.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

constexpr size_t MaxParticles = 256;
/// In metres a second. An emitter that seems faster has been placed, not moved.
constexpr float FastestEmitter = 40;
/// How far a particle that faces along its flight is drawn out, in seconds of that flight.
constexpr float StreakTime = 0.05f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material) : settings(settings) {
    SetSharedMaterial(std::move(material));
}

void ParticleSystem::Play() {
    for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) system->Restart();
}

// Covers the systems found below the node as well. Without `clear`, live particles fly on until
// their lifetimes end.
void ParticleSystem::Stop(bool clear) {
    for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) {
        system->_emitting = false;
        if (!clear) continue;
        system->_particles.clear();
        system->_bounds = {};
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
    _bounds = {};
}

// New particles go through `Move` in the frame of their birth, so one with a lifetime of 0 is
// erased before its age is ever divided by it.
void ParticleSystem::OnLateFrame() {
    if (_emitting) Emit(DeltaTime());
    if (!_particles.empty()) Move(DeltaTime());
}

// Live particles are kept, so playing again adds to them.
void ParticleSystem::Restart() {
    _emitting = true;
    _burstDone = false;
    _lastPosition = GetNode().Position();
    // Starts below zero, so `duration` is counted from the end of the delay.
    _clock = -settings.delay;
    _owed = 0;
}

void ParticleSystem::Emit(float step) {
    // Followed during the delay too; otherwise the first particles would inherit the movement of
    // the whole wait as if it took one step.
    const Vec3 moved = GetNode().Position() - std::exchange(_lastPosition, GetNode().Position());
    const Vec3 velocity = step > 0 ? Math::ClampLength(moved / step, FastestEmitter) : Vec3(0);
    _clock += step;
    if (_clock < 0) return;

    const float share = GetEngine().Get<Quality>().Current().particles;
    // Rounds up so that a small burst survives a low share: 5 particles at a share of 0.5 give 3.
    if (!std::exchange(_burstDone, true)) _owed += std::ceil(static_cast<float>(settings.burst) * share);
    // The fraction is carried over: a rate of 30 at full share and 60 frames a second adds 0.5 a
    // frame, so one particle appears every second frame.
    _owed += settings.rate * share * step;
    for (Random& random = GetEngine().Get<SceneRenderer>().Decoration(); _owed >= 1; --_owed) {
        // At the limit the debt is still paid off, so no flood follows once there is room again.
        if (_particles.size() < MaxParticles) _particles.push_back(NewParticle(random, velocity));
    }
    // With a rate of 0 the burst is all there is, and emission ends in the same frame.
    _emitting = settings.rate > 0 && _clock < settings.duration;
}

ParticleSystem::Particle ParticleSystem::NewParticle(Random& random, Vec3 emitterVelocity) const {
    const auto pick = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    const Vec3 offset = settings.area * Vec3{pick({-1, 1}), pick({-1, 1}), pick({-1, 1})};
    // A point in the unit circle gives the pitch and yaw away from straight ahead; the rotation
    // below then swings that onto `direction`.
    const Vec2 stray = random.InsideUnitCircle() * settings.cone;
    const Vec3 heading =
        Math::FromToRotation(Math::Forward, settings.direction) * Math::Euler(stray.x, stray.y, 0) * Math::Forward;
    // Position and velocity are converted to world space here, so a particle no longer follows the
    // node after its birth.
    return {.position = GetNode().TransformPoint(offset),
            .velocity =
                GetNode().TransformDirection(heading) * pick(settings.speed) + emitterVelocity * settings.inheritance,
            .age = 0,
            .lifetime = pick(settings.lifetime),
            .size = pick(settings.size),
            .angle = settings.spin == 0 ? 0 : pick({-Math::Pi, Math::Pi}),
            .spin = pick({-settings.spin, settings.spin}) * Math::Deg2Rad};
}

void ParticleSystem::Move(float step) {
    // Exponential decay makes the drag independent of the frame rate: two half steps keep the same
    // share of speed as one whole step.
    const float kept = std::exp(-settings.drag * step);
    _bounds = {};
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity = particle.velocity * kept + settings.acceleration * step;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        _bounds.Add(particle.position, particle.size * std::max(settings.growth, 1.f));
    }
    // Keeps age below lifetime for all that remain, which the divisions in `AxesOf` and
    // `GeometryFor` rely on.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_particles.empty()) _bounds = {};
}

std::pair<Vec3, Vec3> ParticleSystem::AxesOf(const Particle& particle, const View& view) const {
    const float left = 1 - particle.age / particle.lifetime;
    // Grows from 1 to `growth` times the size, fastest at first: with a growth of 3, it is already
    // at 2.75 halfway through life.
    const float radius = particle.size / 2 * Math::LerpUnclamped(settings.growth, 1, left * left * left);
    if (settings.facing == ParticleFacing::Velocity) {
        const Vec3 along = Math::Normalized(Math::ProjectOnPlane(particle.velocity, view.Forward()));
        return {glm::cross(along, view.Forward()) * radius,
                along * (radius + glm::length(particle.velocity) * StreakTime)};
    }
    const bool lying = settings.facing == ParticleFacing::Up;
    const Vec3 right = (lying ? Math::Right : view.rotation * Math::Right) * radius;
    const Vec3 up = (lying ? Math::Forward : view.rotation * Math::Up) * radius;
    const float cos = std::cos(particle.angle), sin = std::sin(particle.angle);
    // Turns both axes within their plane: at a quarter turn right becomes the old up, and up the
    // old right reversed.
    return {right * cos + up * sin, up * cos - right * sin};
}

// The returned geometry points at the one `_mesh`, so the next call replaces what it shows.
Renderer::Geometry ParticleSystem::GeometryFor(const View& view) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Particle& particle : _particles) {
        const auto [right, up] = AxesOf(particle, view);
        const float life = particle.age / particle.lifetime;
        // Smoke that reaches the camera thins out: it would hide the battle, and cost a screenful of pixels.
        const float clearance = Math::InverseLerp(
            1.5f, 3.5f, glm::distance(particle.position, view.position) / (glm::length(right) + 0.01f));
        Color color = Math::Lerp(settings.startColor, settings.endColor, life);
        // The fades are shares of a lifetime: with a `fadeIn` of 0.2 a particle a tenth through
        // its life has half its opacity.
        color.a *= Math::Clamp01(life / settings.fadeIn) * Math::Clamp01((1 - life) / settings.fadeOut) * clearance;
        // Leaves out quads too faint to see. The mesh may thus be empty while particles live, and
        // `Mesh::Draw` then returns at once.
        if (color.a < 0.01f) continue;

        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps uv from 0..1 to -1..1, as `right` and `up` reach from the centre to an edge.
            const Vec3 corner = particle.position + right * (2 * uv.x - 1) + up * (2 * uv.y - 1);
            vertices.push_back({.position = corner, .uv = uv, .color = Color32::From(color)});
        }
        AddQuad(indices, first, first + 1, first + 2, first + 3);
    }
    _mesh.Set(std::move(vertices), std::move(indices));
    return {&_mesh};
}

}  // namespace Platform
