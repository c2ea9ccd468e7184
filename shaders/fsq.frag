#version 330
// The colour pass: grades the back buffer through a 32 x 32 x 32 look-up table
// laid out as 32 tiles side by side, then applies saturation and brightness.
layout(std140) uniform fsq_params {
    float brightness;
    float saturation;
    float crop;
};
uniform sampler2D fsq_tex;
uniform sampler2D fsq_lut;

in vec2 uv;
out vec4 frag_color;

void main() {
    if (uv.y < crop || uv.y > 1.0 - crop) {
        frag_color = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec4 c = texture(fsq_tex, uv);
    float B = c.b * 31.0;
    float B0 = floor(B);
    float U = 0.00048828125 + c.r * 0.0302734375;
    float V = (c.g * 31.0 + 0.5) * 0.03125;
    vec3 low = texture(fsq_lut, vec2(U + B0 * 0.03125, V)).rgb;
    vec3 high = texture(fsq_lut, vec2(U + min(B0 + 1.0, 31.0) * 0.03125, V)).rgb;
    vec3 g = mix(low, high, B - B0);
    float s = saturation;
    float k = 1.0 - s;
    vec3 graded = vec3((0.3086 * k + s) * g.r + 0.6094 * k * g.g + 0.0820 * k * g.b,
                       0.3086 * k * g.r + (0.6094 * k + s) * g.g + 0.0820 * k * g.b,
                       0.3086 * k * g.r + 0.6094 * k * g.g + (0.0820 * k + s) * g.b);
    frag_color = brightness * vec4(graded, c.a);
}
