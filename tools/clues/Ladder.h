#pragma once
// A ladder lottery: vertical lines, and rungs between neighbouring lines at given rows.
// Walking down from the top of a line, every rung met carries the walker to the line on its
// other side (and the same path walked up undoes it). The clue tool draws a ladder whose tops
// are a lock's places and whose feet are labelled by another picture; tests trace it back.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace veyra::tools {

/// One rung: between line `left` and line `left + 1`, on row `row` (0 is the top row). Rungs
/// of one row never share a line.
struct Rung {
    int row = 0;
    int left = 0;
};

/// Where each line's top ends up at the bottom: `result[top] = bottom`.
inline std::vector<int> TraceLadder(int lines, const std::vector<Rung>& rungs) {
    std::vector<Rung> sorted = rungs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Rung& a, const Rung& b) { return a.row < b.row; });
    std::vector<int> result(static_cast<size_t>(std::max(lines, 0)));
    for (int top = 0; top < lines; ++top) {
        int at = top;
        for (const Rung& r : sorted) {
            if (r.left == at)
                ++at;
            else if (r.left + 1 == at)
                --at;
        }
        result[static_cast<size_t>(top)] = at;
    }
    return result;
}

/// The values at the ladder's tops when `feet` are read under its feet and traced up.
inline std::vector<int> ReadLadderUp(const std::vector<int>& feet, const std::vector<Rung>& rungs) {
    const auto ends = TraceLadder(static_cast<int>(feet.size()), rungs);
    std::vector<int> tops(feet.size());
    for (size_t i = 0; i < feet.size(); ++i) tops[i] = feet[static_cast<size_t>(ends[i])];
    return tops;
}

/// A ladder that carries `tops` (a value over each line) to `bottoms` (the value each foot
/// must show). The two must hold the same values, as many of each. Where a value repeats, the
/// tops holding it are matched to its feet in the way whose crossing count is nearest to
/// `crossings` (the first such way on a tie), so the ladder is neither bare nor a thicket.
/// The rungs come in rows of an odd-even sort: each row joins either the pairs from line 0
/// or those from line 1, and rows without a rung are left out.
/// @warning Throws std::invalid_argument when the two lists don't hold the same values.
inline std::vector<Rung> BuildLadder(const std::vector<int>& tops, const std::vector<int>& bottoms, int crossings) {
    const size_t n = tops.size();
    {
        auto a = tops, b = bottoms;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) throw std::invalid_argument("the ladder's tops and feet hold different values");
    }
    // The feet of each value, in order; a matching picks, per value, an order of its feet.
    std::vector<int> values = tops;
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::vector<int>> feet(values.size()), order(values.size());
    for (size_t v = 0; v < values.size(); ++v) {
        for (size_t i = 0; i < n; ++i)
            if (bottoms[i] == values[v]) feet[v].push_back(static_cast<int>(i));
        order[v] = feet[v];
    }
    auto targets = [&] {
        std::vector<int> target(n);
        std::vector<size_t> used(values.size(), 0);
        for (size_t i = 0; i < n; ++i) {
            size_t v = static_cast<size_t>(std::lower_bound(values.begin(), values.end(), tops[i]) - values.begin());
            target[i] = order[v][used[v]++];
        }
        return target;
    };
    auto inversions = [](const std::vector<int>& t) {
        int count = 0;
        for (size_t i = 0; i < t.size(); ++i)
            for (size_t j = i + 1; j < t.size(); ++j) count += t[i] > t[j];
        return count;
    };
    // Every matching, as the odometer of each value's permutations of its feet.
    std::vector<int> best = targets();
    int bestGap = std::abs(inversions(best) - crossings);
    for (;;) {
        size_t v = 0;
        while (v < values.size() && !std::next_permutation(order[v].begin(), order[v].end())) ++v;
        if (v == values.size()) break;  // every value back at its first order
        auto t = targets();
        int gap = std::abs(inversions(t) - crossings);
        if (gap < bestGap) best = t, bestGap = gap;
    }
    // Odd-even transposition sort of the walkers' targets: each swap is a rung.
    std::vector<Rung> rungs;
    int row = 0;
    for (size_t round = 0; !std::is_sorted(best.begin(), best.end()); ++round) {
        bool any = false;
        for (size_t i = round % 2; i + 1 < n; i += 2)
            if (best[i] > best[i + 1]) {
                std::swap(best[i], best[i + 1]);
                rungs.push_back({row, static_cast<int>(i)});
                any = true;
            }
        if (any) ++row;
    }
    return rungs;
}

}  // namespace veyra::tools
