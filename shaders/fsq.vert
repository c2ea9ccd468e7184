#version 330
in vec2 uv0;
in vec2 pos;
out vec2 uv;

void main() {
    gl_Position = vec4(pos.x * 2.0 - 1.0, pos.y * 2.0 - 1.0, 0.5, 1.0);
    uv = uv0;
}
