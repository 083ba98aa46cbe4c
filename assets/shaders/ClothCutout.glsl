// Sails and flags: two-sided cloth that flutters, lets the sun through and tears as _Cutoff rises.
// Vertex alpha says how freely a point moves.
#include "Common.glsl"
#include "Shadows.glsl"

VARYING vec4 texcoords;  // The picture, then the pattern of holes.
VARYING vec3 shade;
VARYING vec3 sun;
VARYING vec3 haze;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _Flutter;  // Metres; radians per metre; radians per second.

void main() {
    float phase = dot(position, vec3(0.6, 0.35, 1.0)) * _Flutter.y + _Time * _Flutter.z + _Model[3].x * 0.1;
    float freedom = color.a * (1.0 - _ShapeWeight);
    vec3 facing = WorldNormal();
    vec3 world = WorldPosition() + facing * sin(phase) * freedom * _Flutter.x;
    if (dot(facing, _CameraPosition - world) < 0.0) facing = -facing;

    float incidence = dot(facing, _SunDirection);
    float lit = incidence > 0.0 ? 0.08 + 0.42 * incidence : 0.08 - 0.24 * incidence;
    float fold = 1.0 + cos(phase) * freedom * _Flutter.x * _Flutter.y * 0.3;
    vec4 air = Haze(world);
    vec3 albedo = color.rgb * _Color.rgb * fold * (1.0 - air.a);

    texcoords = vec4(uv, vec2(position.x + position.z * 0.83, position.y) / 13.0);
    shade = albedo * (Ambient(facing) * 0.6 + _AmbientSky * 0.42 + _SunColor * 0.27 + vec3(0.09, 0.06, 0.03));
    sun = albedo * _SunColor * lit;
    haze = air.rgb;
    PassShadowPoint(world + _SunDirection * 3.2);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _TearTex;  // The cutoff at which each point is shot away.
uniform float _Cutoff;
out vec4 pixel;

void main() {
    vec3 cloth = texture(_MainTex, texcoords.xy).rgb;
#ifdef TEARS
    float margin = texture(_TearTex, texcoords.zw).r - _Cutoff;
    if (margin < 0.0) discard;
    cloth *= mix(1.0, smoothstep(-0.06, 0.1, margin), min(_Cutoff * 8.0, 1.0));
#endif
    pixel = vec4(cloth * (shade + sun * Sunlight(vec2(0.0))) + haze, 1.0);
}
#endif
