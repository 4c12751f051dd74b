#pragma once
// Side-by-side timing of a project workload and its raw counterpart in one
// benchmark: each iteration runs one round of each, in alternating order
// (project first on even rounds, raw first on odd ones), so both meet the
// same machine load. The benchmark's own time is the project's (manual
// time); the counters give both per item and the median of the per-round
// ratios, which a burst of load on one round cannot move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// `project` and `raw` each do one round of `items` items of work.
template <class Project, class Raw>
void Interleave(benchmark::State& state, double items, Project&& project, Raw&& raw) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios;
  double projectSeconds = 0, rawSeconds = 0;
  bool projectFirst = true;
  for (auto _ : state) {
    double p = 0, r = 0;
    for (int half = 0; half < 2; ++half) {
      const bool runProject = (half == 0) == projectFirst;
      auto start = Clock::now();
      if (runProject)
        project();
      else
        raw();
      double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      (runProject ? p : r) = seconds;
    }
    projectFirst = !projectFirst;
    state.SetIterationTime(p);
    projectSeconds += p;
    rawSeconds += r;
    if (r > 0) ratios.push_back(p / r);
  }
  const double n = static_cast<double>(state.iterations()) * items;
  state.counters["project_ns"] = benchmark::Counter(projectSeconds / n * 1e9);
  state.counters["raw_ns"] = benchmark::Counter(rawSeconds / n * 1e9);
  if (!ratios.empty()) {
    auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), mid, ratios.end());
    state.counters["ratio"] = benchmark::Counter(*mid);
  }
  state.SetItemsProcessed(static_cast<int64_t>(n));
}

}  // namespace bench
