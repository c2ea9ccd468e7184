#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// Splits a count of pieces over lines in proportion to their weights (a
// length or a number of free spots): each share is rounded down, and what
// rounding left goes one piece at a time to the largest remainders, the
// earlier line first on ties, so the split is the same on every run. With
// oneEachFirst every line (in order, while pieces last) takes one before
// the rest are shared.
template <class Real>
std::vector<int> sharesOf(std::vector<Real> const& weights, int count, bool oneEachFirst) {
    std::size_t const lines = weights.size();
    std::vector<int> share(lines, 0);
    int left = count;
    for (std::size_t j = 0; oneEachFirst && j < lines && left > 0; ++j) {
        share[j] = 1;
        --left;
    }
    Real total = 0;
    for (Real w : weights) {
        total += w;
    }
    std::vector<Real> remainder(lines, Real(-1));
    int const toShare = left;
    for (std::size_t j = 0; j < lines; ++j) {
        Real const exact = total > 0 ? static_cast<Real>(toShare) * weights[j] / total : Real(0);
        int const whole = static_cast<int>(std::floor(exact));
        share[j] += whole;
        left -= whole;
        remainder[j] = exact - static_cast<Real>(whole);
    }
    while (left > 0 && lines > 0) {
        std::size_t best = 0;
        for (std::size_t j = 1; j < lines; ++j) {
            if (remainder[j] > remainder[best]) {
                best = j;
            }
        }
        ++share[best];
        remainder[best] = Real(-1);
        --left;
    }
    return share;
}
