// Sprites and text in one program, so that they share a draw call.

VARYING vec2 uv;
flat VARYING vec4 tint;
// Gain and bias of the texture's alpha, which turn a distance field into an edge, and the share of grey.
flat VARYING vec3 look;

#ifdef VERTEX
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec3 inLook;
uniform vec2 screenSize;

void main() {
    uv = inUv;
    tint = inTint;
    look = inLook;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 color;

void main() {
    vec4 texel = texture(picture, uv);
    vec3 rgb = texel.rgb * tint.rgb;
    float alpha = clamp(texel.a * look.x + look.y, 0.0, 1.0);
    color = vec4(mix(rgb, vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), look.z), alpha * tint.a);
}
#endif
