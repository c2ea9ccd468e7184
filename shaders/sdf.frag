#version 330
// The font textures carry a signed distance field in alpha, one half on the
// glyph outline; the narrow smoothstep keeps edges sharp at every scale.
uniform sampler2DArray sprite_tex;

in vec3 uv;
in vec4 color;
out vec4 frag_color;

void main() {
    float distance = texture(sprite_tex, uv).a;
    frag_color = vec4(color.rgb, smoothstep(0.4375, 0.5625, distance) * color.a);
}
