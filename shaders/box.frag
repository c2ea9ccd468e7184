#version 330
// A rounded box from its distance function: fill inside, border along the
// outline, and an optional glow that fades with distance from the border.
in vec2 p;
in vec2 size;
in float cornerRadius;
in float borderWidth;
in vec4 fillColor;
in vec4 borderColor;
in vec2 glow;
out vec4 frag_color;

void main() {
    vec2 h = size * 0.5;
    float r = cornerRadius;
    vec2 q = abs(p - h) + vec2(2.0 * r) - h;
    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0);
    float outer = d - 2.0 * r;
    float inner = d + min(0.0, 2.0 * borderWidth - 2.0 * r);
    float t = clamp(inner, 0.0, 1.0);
    vec4 colour = fillColor * (1.0 - t) + borderColor * ((1.0 - clamp(outer, 0.0, 1.0)) * t);
    float g = 0.0;
    if (glow.x > 0.0)
        g = pow(1.0 - min(max(max(outer, 0.0), max(-inner, 0.0)) / glow.x, 1.0), 1.6);
    float a = colour.a;
    float ga = borderColor.a * glow.y * g * (1.0 - a);
    float A = a + ga;
    frag_color = vec4((colour.rgb * a + borderColor.rgb * ga) / max(A, 0.0001), A);
}
