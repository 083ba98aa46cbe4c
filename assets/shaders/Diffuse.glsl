// Solid, sunlit surfaces. Light and haze are worked out per vertex, which a software renderer can afford.
#include "Common.glsl"
#include "Shadows.glsl"

VARYING vec2 texcoord;
VARYING vec3 shade;
VARYING vec3 sun;
VARYING vec3 haze;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    vec4 air = Haze(world);
    vec3 albedo = color.rgb * _Color.rgb * (1.0 - air.a);
    float glow = 1.0 - color.a;

    texcoord = uv;
    // A little warm light from the viewer keeps the shaded side of a hull from going muddy.
    vec3 fill = vec3(0.17, 0.13, 0.08) * max(dot(facing, normalize(_CameraPosition - world)), 0.0);
    shade = albedo * mix(Ambient(facing) + fill, vec3(1.25), glow);
    sun = albedo * _SunColor * smoothstep(-0.1, 0.75, dot(facing, _SunDirection)) * color.a;
    haze = air.rgb;
    PassShadowPoint(world + facing * 0.3);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _DitherMaskLOD2D;
uniform vec4 _LodFade;
out vec4 pixel;

void main() {
#ifdef LOD_FADE_CROSSFADE
    if (texelFetch(_DitherMaskLOD2D, ivec2(gl_FragCoord.xy) & 3, 0).a >= _LodFade.y) discard;
#endif
    pixel = vec4(texture(_MainTex, texcoord).rgb * (shade + sun * Sunlight(vec2(0.0))) + haze, 1.0);
}
#endif
