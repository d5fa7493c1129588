#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// The median of the measures (the upper one of an even count), 0 for none.
inline double Mediane(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The smallest and the largest measure, said beside a median as its spread ({0, 0} for none).
inline std::pair<double, double> Etendue(const std::vector<double>& v) {
    if (v.empty())
        return {0, 0};
    const auto [bas, haut] = std::minmax_element(v.begin(), v.end());
    return {*bas, *haut};
}
