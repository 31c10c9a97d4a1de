// A lookup of a text when nothing has changed: t_text in a live build (a
// lock, the clock and one stat of the file) against the embedded t_find (a
// string compare). Both tables are made by strlitgen-build from the same
// file; the live one's source is compiled with STRLITGEN_LIVE.
//
// Each round times the embedded lookups, then the live ones, and again with
// t_check_every(100), which leaves out the stat; a row gives the median time
// of a lookup, and the median and range of the per-round ratios to the
// embedded lookup, so that a drift of the machine's speed cancels out. A
// bare stat() of the file is the floor of a live lookup (POSIX only).
//
// Usage: live_lookup_bench [--rounds 11] [--lookups 200000]

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_embedded.h"
#include "bench_live.h"

namespace {

volatile std::size_t sink = 0;

template <typename Lookup>
double nanoseconds_each(long lookups, Lookup lookup) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t total = 0;
  for (long i = 0; i < lookups; ++i) total += lookup();
  const auto end = std::chrono::steady_clock::now();
  sink = sink + total;
  return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(lookups);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void row(const char* lookup, const std::vector<double>& times, const std::vector<double>& base) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < times.size(); ++i) ratios.push_back(times[i] / base[i]);
  std::printf("| %s | %zu | %.1f | %.1f | %.1f–%.1f |\n", lookup, times.size(), median(times), median(ratios),
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  long lookups = 200000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--lookups") == 0) lookups = std::atol(argv[i + 1]);
  }
  const char* const name = "blur.cl";
  unsigned long generation = 0;
  std::size_t length = 0;
  if (bench_live_text(name, &length, &generation) == nullptr || bench_live_error(name) != nullptr ||
      bench_embedded_find(name, nullptr) == nullptr) {
    std::fprintf(stderr, "live_lookup_bench: the table's file is not there or not good: %s\n",
                 bench_live_file(name));
    return 1;
  }
  std::vector<double> embedded;
  std::vector<double> live;
  std::vector<double> spaced;
  std::vector<double> stats;
  const char* const path = bench_live_file(name);
  for (int r = 0; r < rounds; ++r) {
    embedded.push_back(nanoseconds_each(lookups, [&] {
      std::size_t n = 0;
      bench_embedded_find(name, &n);
      return n;
    }));
    bench_live_check_every(0);
    live.push_back(nanoseconds_each(lookups, [&] {
      std::size_t n = 0;
      bench_live_text(name, &n, nullptr);
      return n;
    }));
    bench_live_check_every(100);
    spaced.push_back(nanoseconds_each(lookups, [&] {
      std::size_t n = 0;
      bench_live_text(name, &n, nullptr);
      return n;
    }));
    stats.push_back(nanoseconds_each(lookups, [&] {
      struct stat info {};
      return static_cast<std::size_t>(stat(path, &info) == 0 ? info.st_size : 0);
    }));
  }
  std::printf("| lookup | rounds | ns per lookup | ratio to t_find | range |\n|---|---:|---:|---:|---:|\n");
  row("`t_find`, embedded", embedded, embedded);
  row("`t_text`, live, a stat each", live, embedded);
  row("`t_text`, live, `t_check_every(100)`", spaced, embedded);
  row("bare `stat()` of the file (the floor)", stats, embedded);
  std::printf("\n| lookup | rounds | ns per lookup | ratio to a bare `stat()` | range |\n|---|---:|---:|---:|---:|\n");
  row("`t_text`, live, a stat each", live, stats);
  return 0;
}
