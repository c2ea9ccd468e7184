#version 330
uniform sampler2DArray sprite_tex;

in vec3 uv;
in vec4 color;
out vec4 frag_color;

void main() {
    vec4 c = texture(sprite_tex, uv) * color;
    // Blended at zero alpha a pixel leaves the colour below it as it was:
    // dropping it saves the blend and the write.
    if (c.a == 0.0)
        discard;
    frag_color = c;
}
