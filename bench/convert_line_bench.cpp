// Throughput of convert_line alone, in bytes of input per second.

#include <benchmark/benchmark.h>

#include <string>

#include "line_conversion.hpp"

namespace {

// The line is built by the caller before the timed loop, so only the conversion and the making and
// freeing of its result are measured.
void run(benchmark::State& state, const std::string& line) {
  for (auto _ : state) {
    std::string converted = convert_line(line);
    // Keeps the compiler from dropping a result that nothing reads.
    benchmark::DoNotOptimize(converted);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(line.size()));
}

void typical_line(benchmark::State& state) {
  run(state, "    const float weight = exp(-(x * x) / (2.0f * sigma * sigma));");
}

void escape_heavy_line(benchmark::State& state) {
  // A raw literal, so convert_line gets these backslashes and quotes exactly as they stand here.
  run(state, R"(printf("%s=\"%d\"\t\\%c\n", name, value, '\\'); puts("\"\\\"");)");
}

void long_line(benchmark::State& state) {
  std::string line;
  // Whole copies are appended, so the line ends at 1,048,576 bytes or less than one copy beyond.
  while (line.size() < (1u << 20)) {
    line += "int f(const char* s) { return printf(\"%s\\n\", s); } /* a \\ b */ ";
  }
  run(state, line);
}

}  // namespace

BENCHMARK(typical_line);
BENCHMARK(escape_heavy_line);
BENCHMARK(long_line);

BENCHMARK_MAIN();
