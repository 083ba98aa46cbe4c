// A dome around the camera: a gradient, the sun, and a band of clouds whose red channel is their lighting.
#include "Common.glsl"

VARYING vec3 direction;
VARYING vec2 texcoord;
VARYING vec4 gradient;  // Alpha is how clearly clouds show here.

#ifdef VERTEX
uniform float _CloudCover;

void main() {
    direction = position;
    float height = max(position.y, 0.0);
    float nearSun = pow(max(dot(position, _SunDirection), 0.0), 14.0);
    vec3 sky = mix(HorizonToward(position), _ZenithColor, 1.0 - exp(-height * 4.2));
    gradient = vec4(mix(sky, _GlowColor * 1.08, nearSun * 0.75 * min(height * 12.0, 1.0)), smoothstep(-0.01, 0.11, height) * _CloudCover);
    texcoord = uv + vec2(_Time * 0.0007, 0.0);
    gl_Position = _ViewProjection * vec4(position, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec3 _CloudLight;
uniform vec3 _CloudShade;
out vec4 pixel;

void main() {
    vec3 toSun = normalize(direction) - _SunDirection;
    float offSun = dot(toSun, toSun);
    vec3 sky = gradient.rgb + _SunColor * min(0.0016 / (offSun + 0.0004), 2.5);
    vec4 cloud = texture(_MainTex, texcoord);
    pixel = vec4(mix(sky, mix(_CloudShade, _CloudLight, cloud.r), cloud.a * gradient.a), 1.0);
}
#endif
