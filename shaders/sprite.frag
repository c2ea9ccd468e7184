#version 330
uniform sampler2DArray sprite_tex;

in vec3 uv;
in vec4 color;
out vec4 frag_color;

void main() {
    frag_color = texture(sprite_tex, uv) * color;
}
