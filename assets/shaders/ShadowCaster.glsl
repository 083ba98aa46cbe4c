#include "Common.glsl"

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
