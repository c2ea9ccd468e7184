#version 330
// A checkerboard of full and half background squares that follows the pan.
layout(std140) uniform canvas_params {
    ivec2 screen;
    vec2 translate;
    vec2 scale;
    vec4 bg;
    float size;
};

in vec2 uv;
out vec4 frag_color;

void main() {
    vec2 cell = floor((vec2(screen) * uv - translate * scale) / (scale.x * size));
    frag_color = bg * 0.5 + bg * mod(cell.x + mod(cell.y, 2.0), 2.0) * 0.5;
}
