#version 330
// Shared by the sprite batcher and the fonts. View space has its origin at the
// top-left of the target and y growing downward.
layout(std140) uniform sprite_params_vs {
    ivec2 texsize;
    ivec2 screen;
    vec2 translate;
    vec2 scale;
};

in vec2 position;
// Atlas pixels and layer arrive as plain integers: GL 3.3 would map signed
// normalised shorts differently from later versions, so we divide here.
in ivec2 texcoord_uv;
in int texcoord_w;
in vec4 vertex_color;

out vec3 uv;
out vec4 color;

void main() {
    vec2 p = position * scale + translate;
    vec2 clip = p / vec2(screen) * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.5, 1.0);
    uv = vec3(vec2(texcoord_uv) / vec2(texsize), float(texcoord_w));
    color = vertex_color;
}
