#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tonvex {

// The value below which the share p (0 to 1) of the samples lie; 0 for no samples. The
// simulator's JSON and the benchmarks' counters report their frame times through it.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace tonvex
