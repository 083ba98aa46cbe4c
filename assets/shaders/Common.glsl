// What every shader of the 3D scene may read. SceneRenderer sets the uniforms.

uniform vec3 _CameraPosition;
uniform float _Time;
uniform vec3 _SunDirection;  // Towards the sun.
uniform vec3 _SunColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
uniform vec3 _ZenithColor;
uniform vec3 _HorizonColor;
uniform vec3 _GlowColor;  // The horizon under the sun.
uniform vec2 _Haze;       // Density per metre; how much thicker it lies on the water.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 shapeOffset;

uniform mat4 _Model;
uniform mat4 _ViewProjection;
uniform float _ShapeWeight;

vec3 WorldPosition() {
    return (_Model * vec4(position + shapeOffset * _ShapeWeight, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(_Model) * normal);
}

vec3 Ambient(vec3 worldNormal) {
    return mix(_AmbientGround, _AmbientSky, worldNormal.y * 0.5 + 0.5);
}

vec3 HorizonToward(vec3 direction) {
    float sunward = dot(direction, _SunDirection) * 0.5 + 0.5;
    sunward *= sunward;
    return mix(_HorizonColor, _GlowColor, sunward * sunward);
}

// The haze in front of a point, premultiplied.
vec4 Haze(vec3 world) {
    vec3 ray = world - _CameraPosition;
    float range = length(ray);
    float depth = range * _Haze.x * (1.0 + _Haze.y * exp(-max(world.y, 0.0) / 28.0));
    float amount = 1.0 - exp(-depth * sqrt(depth));
    return vec4(HorizonToward(ray / max(range, 0.01)) * amount, amount);
}

// The swell stays under half a metre, below the firing sectors, and dies out where the sea's grid gets coarse.
float SeaHeight(vec2 at) {
    float swell = 0.26 * sin(dot(at, vec2(0.13, 0.07)) + _Time * 1.1) + 0.17 * sin(dot(at, vec2(-0.09, 0.19)) + _Time * 1.5);
    return swell * (1.0 - smoothstep(70.0, 170.0, distance(at, _CameraPosition.xz)));
}
#endif
