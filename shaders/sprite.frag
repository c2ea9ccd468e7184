#version 330
uniform sampler2DArray sprite_tex;

in vec3 uv;
in vec4 color;
out vec4 frag_color;

void main() {
    vec4 c = texture(sprite_tex, uv) * color;
    // Blended at zero alpha a pixel leaves the colour below it as it was:
    // dropping it saves the blend and the write. It also keeps the alpha
    // below, where blending would write zero; nothing reads the back
    // buffer's alpha (no blending weighs by the destination's, the window and
    // the movie's colour conversion drop it, screenshots make it opaque).
    if (c.a == 0.0)
        discard;
    frag_color = c;
}
