// Copies a picture to the screen, blurring each hard edge along its own direction. On a software renderer this
// costs a fraction of multisampling, and the same however much smoke there is.
#include "Common.glsl"

VARYING vec2 texcoord;

#ifdef VERTEX
void main() {
    texcoord = uv;
    gl_Position = vec4(position.xz, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 pixel;

vec3 At(vec2 offset) {
    return textureLod(_MainTex, texcoord + offset / vec2(textureSize(_MainTex, 0)), 0.0).rgb;
}

void main() {
    // Each of these is the mean of four pixels.
    vec3 northEast = At(vec2(0.5, 0.5)), southWest = At(vec2(-0.5, -0.5));
    vec3 southEast = At(vec2(0.5, -0.5)), northWest = At(vec2(-0.5, 0.5));
    float rising = dot(northEast.rg - southWest.rg, vec2(0.4, 0.6));
    float falling = dot(southEast.rg - northWest.rg, vec2(0.4, 0.6));
    vec2 along = vec2(falling - rising, falling + rising);

    // The nearer an edge is to level or upright, the longer its steps, and the further the blur must reach.
    float reach = 0.45 / (min(abs(along.x), abs(along.y)) + 0.035);
    vec2 offset = clamp(along * reach, -1.25, 1.25) * smoothstep(0.04, 0.16, length(along));
    vec3 blurred = (At(offset) + At(-offset)) * 0.5;

    // A lone speck has no direction: it is drawn towards its surroundings instead.
    vec3 darkest = min(min(northEast, southWest), min(southEast, northWest));
    vec3 brightest = max(max(northEast, southWest), max(southEast, northWest));
    pixel = vec4(clamp(blurred, darkest - 0.06, brightest + 0.06), 1.0);
}
#endif
