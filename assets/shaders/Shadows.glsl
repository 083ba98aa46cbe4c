// The sun's shadow map covers a square just ahead of the camera; all else counts as sunlit.

#ifdef SUN_SHADOWS
VARYING vec3 shadowPoint;
#endif

#ifdef VERTEX
uniform mat4 _ShadowMatrix;

void PassShadowPoint(vec3 world) {
#ifdef SUN_SHADOWS
    shadowPoint = (_ShadowMatrix * vec4(world, 1.0)).xyz * 0.5 + 0.5;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2DShadow _ShadowMap;

float Sunlight(vec2 ripple) {
#ifdef SUN_SHADOWS
    vec3 offCenter = abs(shadowPoint - 0.5);
    float outside = clamp(max(offCenter.x, max(offCenter.y, offCenter.z)) * 16.0 - 7.0, 0.0, 1.0);
    return max(texture(_ShadowMap, shadowPoint + vec3(ripple, 0.0)), outside);
#else
    return 1.0;
#endif
}
#endif
