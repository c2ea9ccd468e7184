#version 330
layout(std140) uniform box_params {
    ivec2 screen;
};

in vec2 vertex;
in vec2 in_position;
in vec2 in_size;
in float in_cornerRadius;
in float in_borderWidth;
in vec4 in_fillColor;
in vec4 in_borderColor;
in vec2 in_glow;

out vec2 p;
out vec2 size;
out float cornerRadius;
out float borderWidth;
out vec4 fillColor;
out vec4 borderColor;
out vec2 glow;

void main() {
    vec2 clip = (in_position + vertex) / vec2(screen) * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 1.0, 1.0);
    p = vertex;
    size = in_size;
    cornerRadius = in_cornerRadius;
    borderWidth = in_borderWidth;
    fillColor = in_fillColor;
    borderColor = in_borderColor;
    glow = in_glow;
}
