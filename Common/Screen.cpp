/*
 * Computes the picture's size, its place in the window and the safe area for two fit modes; any
 * other mode stores only the window size and scale.
 */
#include "Common/Screen.h"

void Screen::update(Vector2 w, float s, SafeAreaInsets insets) {
    windowSize = w;
    dpiScale = s;

    if (fitMode == 1) {
        margin = {0, 0};
        size = {designSize.x, w.y * designSize.x / w.x};
        viewportSize = w / s;
        float const k = designSize.x / w.x * s;
        safeArea = {insets.top * k, insets.left * k, insets.bottom * k, insets.right * k};
        return;
    }
    if (fitMode != 0)
        return;

    size = designSize;
    safeArea = {};
    float const d = designSize.x / designSize.y;
    float const r = w.x / w.y;
    float const h = w.y / s;
    float const p = w.x / s;
    if (r == d) {
        viewportSize = designSize;
        margin = {0, 0};
    } else if (r > d) {
        viewportSize = {d * h, h};
        // A 1000 x 600 window at scale 1 shows 800 x 600 points, so each side bar is 0.1.
        margin = {(p - d * h) * 0.5f / p, 0};
    } else {
        viewportSize = {p, p / d};
        margin = {0, (h - p / d) * 0.5f / h};
    }
}
