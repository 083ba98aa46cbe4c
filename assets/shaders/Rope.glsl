// Rigging. Each rope is a strip turned to the camera, never thinner than a pixel: it fades instead of breaking up.
// The normal runs along the rope; uv holds the edge (-1 or 1) and the thickness.
#include "Common.glsl"

VARYING vec4 tint;
VARYING float edge;

#ifdef VERTEX
uniform float _PixelSize;  // At a distance of one metre.

void main() {
    vec3 world = WorldPosition();
    vec3 ray = world - _CameraPosition;
    float reach = max(uv.y, length(ray) * _PixelSize * 1.1);
    vec4 air = Haze(world);
    edge = uv.x;
    tint = vec4(color.rgb * (1.0 - air.a) + air.rgb, 1.0) * uv.y / reach;
    gl_Position = _ViewProjection * vec4(world + normalize(cross(WorldNormal(), ray)) * uv.x * reach, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
    pixel = tint * (1.0 - abs(edge));
}
#endif
