#version 330
// The colour pass when it leaves colours as they are: brightness and
// saturation 1, no crop, the identity table on a device where grading
// through it gives every level back unchanged. One read instead of three.
uniform sampler2D fsq_tex;

in vec2 uv;
out vec4 frag_color;

void main() {
    frag_color = texture(fsq_tex, uv);
}
