// Benchmark of loading generated projects of 100,000 and 1,000,000 code
// lines through LoadInputs. The projects are generated once, into a
// temporary folder, before the benchmarks run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/project_generator.h"
#include "platform/vbfiles/loader.h"

namespace {

namespace fs = std::filesystem;

// Times qorvex::LoadInputs on two generated projects and reports milliseconds per load, bytes per
// second and the code lines found. Main asks for the projects once before the benchmarks run, so
// the cost of writing them stays out of the timings, and it removes their folder after the last
// run. The process id in the folder name keeps two runs at the same time apart.
struct Fixture {
  fs::path root;
  std::string project_100k;
  std::string project_1m;
  int64_t bytes_100k = 0;
  int64_t bytes_1m = 0;
};

// The first call generates both projects and later calls return the same object, which is why main
// calls this before it starts the benchmarks.
Fixture& Projects() {
  static Fixture fixture = [] {
    Fixture f;
    f.root = fs::temp_directory_path() / ("qorvex-load-bench-" + std::to_string(getpid()));
    f.bytes_100k = qorvex::bench::WriteProject({100000, 11, 0}, (f.root / "p100k").string()).bytes;
    f.bytes_1m = qorvex::bench::WriteProject({1000000, 12, 0}, (f.root / "p1m").string()).bytes;
    f.project_100k = (f.root / "p100k" / "Generated.vbp").string();
    f.project_1m = (f.root / "p1m" / "Generated.vbp").string();
    return f;
  }();
  return fixture;
}

void Load(benchmark::State& state, const std::string& project, int64_t bytes) {
  int64_t lines = 0;
  for (auto _ : state) {
    qorvex::LoadResult result = qorvex::LoadInputs({project}, qorvex::LoadOptions{});
    // Reset in each pass, so the counter holds the lines of one load and not their sum over the
    // iterations.
    lines = 0;
    for (const auto& loaded : result.projects) {
      for (const auto& component : loaded->VBComponents()) lines += component->CodeModule().CountOfLines();
    }
    benchmark::DoNotOptimize(result);
  }
  // The code lines the loader found: a cross-check of the generator's count.
  state.counters["code_lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Load100k(benchmark::State& state) { Load(state, Projects().project_100k, Projects().bytes_100k); }
void BM_Load1M(benchmark::State& state) { Load(state, Projects().project_1m, Projects().bytes_1m); }

BENCHMARK(BM_Load100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Projects();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // With an error code the removal does not throw, so a file that cannot be deleted leaves the
  // exit code at 0.
  std::error_code ignored;
  fs::remove_all(Projects().root, ignored);
  return 0;
}
