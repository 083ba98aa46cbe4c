// Blended pictures: particles, trails, rigging, marks on the water.
#include "Common.glsl"

VARYING vec2 texcoord;
VARYING vec4 tint;
VARYING float altitude;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec2 _Scroll;     // Texture widths per second.
uniform float _Daylight;  // 1 takes the colour of the scene's light, as smoke and foam do.

void main() {
    vec3 world = WorldPosition();
#ifdef ON_SEA
    world.y = SeaHeight(world.xz) + 0.14 + distance(world, _CameraPosition) * 0.001;
#endif
    altitude = world.y;
    texcoord = uv + fract(_Scroll * _Time);
    tint = color * _Color;
    tint.rgb *= mix(vec3(1.0), min(_AmbientSky + _SunColor * 0.7, 1.05), _Daylight);
    tint.a *= 1.0 - Haze(world).a;
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Additive;  // 1 adds light instead of covering.
out vec4 pixel;

void main() {
    vec4 texel = texture(_MainTex, texcoord) * tint;
    #ifdef ABOVE_SEA
    // The water would cut a hard line through smoke.
    texel.a *= clamp(altitude * 0.45 - 0.15, 0.0, 1.0);
#endif
    pixel = vec4(texel.rgb, 1.0 - _Additive) * texel.a;
}
#endif
