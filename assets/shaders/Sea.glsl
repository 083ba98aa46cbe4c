// The sea, on a grid that follows the camera. It mirrors only the sky, which needs no extra pass.
// SEA_RIPPLES adds fine ripples, glitter and surf; SEA_WHITECAPS adds breaking crests and light on the shallows.
#include "Common.glsl"
#include "Shadows.glsl"

VARYING vec3 world;
VARYING vec4 horizon;  // Alpha is the haze.

#ifdef VERTEX
void main() {
    world = vec3(position.x + _CameraPosition.x, 0.0, position.z + _CameraPosition.z);
    world.y = SeaHeight(world.xz);
    float rim = smoothstep(2500.0, 6000.0, length(position.xz));
    horizon = vec4(HorizonToward(normalize(world - _CameraPosition)), max(Haze(world).a * 0.8, rim));
    PassShadowPoint(world);
    gl_Position = _ViewProjection * vec4(world, 1.0);
    // The rim lies beyond any far plane.
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999998);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _WaveTex;   // Slope in red and green, height in blue, foam lace in alpha.
uniform sampler2D _ShoreTex;  // Shallowness, nearness to the shore, sunlight.
uniform vec2 _ShoreMapping;   // Scale and offset from metres to _ShoreTex.
uniform vec3 _DeepColor;
uniform vec3 _CrestColor;
uniform vec3 _ShallowColor;
out vec4 pixel;

void main() {
    vec2 at = world.xz;
    vec4 swell = texture(_WaveTex, at / 230.0 + _Time * vec2(0.0075, 0.004));
    vec4 chop = texture(_WaveTex, vec2(at.y, -at.x) / 61.0 + swell.rg * 0.05 + _Time * vec2(0.012, -0.019));
    vec2 slope = (swell.rg - 0.5) * 0.5 + vec2(0.5 - chop.g, chop.r - 0.5) * 0.62;
    float height = swell.b * 0.55 + chop.b * 0.45;
    float lace = chop.a;
    float wavelet = chop.b;
#ifdef SEA_RIPPLES
    vec4 ripple = texture(_WaveTex, at / 19.0 + chop.rg * 0.07 + _Time * vec2(-0.03, 0.024));
    slope += (ripple.rg - 0.5) * 0.36;
    lace = lace * 0.45 + ripple.a * 0.55;
    wavelet = wavelet * 0.6 + ripple.b * 0.4;
#endif
    vec3 shore = texture(_ShoreTex, at * _ShoreMapping.x + _ShoreMapping.y).rgb;
    float sunlight = shore.b * Sunlight(slope * 0.011);

    vec3 view = normalize(world - _CameraPosition);
    vec3 facing = normalize(vec3(-slope.x, 1.0, -slope.y));
    float incidence = dot(view, facing);
    vec3 mirrored = view - 2.0 * incidence * facing;
    float grazing = clamp(1.0 + incidence, 0.0, 1.0);
    grazing *= grazing;

    // Crests and the faces turned to the sun are lit from within.
    vec3 water = mix(_DeepColor, _CrestColor, clamp(height * 1.7 - 0.5 - dot(slope, _SunDirection.xz) * 0.9, 0.0, 1.0));
    water += _CrestColor * (smoothstep(0.54, 0.56, wavelet) * 0.1 + smoothstep(0.63, 0.65, wavelet) * 0.13);
    water = mix(water, _ShallowColor * (0.8 + 0.4 * height), shore.r);
#ifdef SEA_WHITECAPS
    water += _SunColor * shore.r * lace * lace * 0.35;
#endif
    water *= 0.74 + 0.26 * sunlight;
    vec3 sky = mix(horizon.rgb, _ZenithColor, 0.95 - 0.75 / (1.0 + 5.0 * abs(mirrored.y)));
    water = mix(water, sky, 0.03 + 0.62 * grazing * grazing);

    float glint = max(dot(mirrored, _SunDirection) * 8.0 - 7.0, 0.0);
    glint *= glint;
    glint *= glint;
    water += _SunColor * sunlight * (glint * 0.22 + smoothstep(0.72, 0.95, glint) * 0.95);

    float surf = shore.g * shore.g;
#ifdef SEA_RIPPLES
    surf += shore.g * (1.0 - shore.g) * (abs(fract(shore.g * 2.0 - _Time * 0.16 + swell.b) - 0.5) * 4.4 - 0.7);
#endif
#ifdef SEA_WHITECAPS
    surf = max(surf, min((height - 0.54) * 3.6, 0.53));
#endif
    float foam = smoothstep(0.85, 1.1, surf + lace * 0.8);
    water = mix(water, min(_AmbientSky + _SunColor * (0.3 + 0.45 * sunlight), 1.0), foam * 0.9);
    pixel = vec4(mix(water, horizon.rgb, horizon.a), 1.0);
}
#endif
