// Benchmark of the whole analysis run on generated projects, after loading:
// the document drives both steps and the completion as a click on "Analyse"
// does. A pump that notes when the progress caption changes splits the time
// into step 1, step 2 and the completion. The plain algorithms run on a
// smaller project for comparison, and the big one once more with every
// reference recorded. One module declares one name 50,000 times
// (`Dim a, a, ...`) and reads it 20,000 times: linear, well under a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/project_generator.h"
#include "platform/vbfiles/loader.h"
#include "ui/qorvex_doc.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Notes the first poll of step 2 and the last poll of the run.
class PhaseClock : public qorvex::EventPump {
 public:
  explicit PhaseClock(qorvex::QorvexDoc*& doc) : doc_(doc) {}
  void DoEvents() override {
    last_poll = Clock::now();
    const qorvex::FrmAnalyse* form = doc_ ? doc_->ProgressForm() : nullptr;
    if (!step2_seen && form != nullptr && form->LabelProgressBar1.Caption() == u"Schritt 2 von 2") {
      step2_seen = true;
      step2_start = last_poll;
    }
  }
  bool step2_seen = false;
  Clock::time_point step2_start, last_poll;

 private:
  qorvex::QorvexDoc*& doc_;
};

std::shared_ptr<qorvex::VBE> LoadProject(int64_t lines, uint64_t seed, const fs::path& dir) {
  qorvex::bench::WriteProject({lines, seed, 0}, dir.string());
  qorvex::LoadResult loaded = qorvex::LoadInputs({(dir / "Generated.vbp").string()}, {});
  auto vbe = std::make_shared<qorvex::VBE>();
  qorvex::AddLoadedProjects(*vbe, loaded);
  fs::remove_all(dir);
  return vbe;
}

void Run(benchmark::State& state, const std::shared_ptr<qorvex::VBE>& vbe, bool literal,
         bool record = false) {
  double step1 = 0, step2 = 0, completion = 0;
  int64_t rows = 0;
  size_t references = 0;
  for (auto _ : state) {
    qorvex::UiRuntime runtime;
    qorvex::QorvexDoc* doc_pointer = nullptr;
    PhaseClock clock(doc_pointer);
    runtime.events = &clock;
    qorvex::QorvexDoc doc(runtime);
    doc_pointer = &doc;
    doc.SetLiteralScans(literal);
    doc.RecordReferences(record);
    doc.InitDoc(vbe, nullptr);
    const auto start = Clock::now();
    doc.C_Analyse.Press();
    const auto end = Clock::now();
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    step1 += seconds(clock.step2_start - start);
    step2 += seconds(clock.last_poll - clock.step2_start);
    completion += seconds(end - clock.last_poll);
    rows = doc.ListViewResult(qorvex::kProcedureTable).RowCount();
    references = doc.References().size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["step1_s"] = step1 / n;
  state.counters["step2_s"] = step2 / n;
  state.counters["completion_s"] = completion / n;
  state.counters["procedures"] = static_cast<double>(rows);
  if (record) state.counters["references"] = static_cast<double>(references);
}

const fs::path kRoot = fs::temp_directory_path() / ("qorvex-run-bench-" + std::to_string(getpid()));

// One project for the runs with and without recording, so that both find
// the same memory.
const std::shared_ptr<qorvex::VBE>& Project1M() {
  static const auto vbe = LoadProject(1000000, 12, kRoot / "p1m");
  return vbe;
}

void BM_Run1M(benchmark::State& state) { Run(state, Project1M(), false); }

void BM_Run1MRecorded(benchmark::State& state) { Run(state, Project1M(), false, true); }

void BM_Run100k(benchmark::State& state) {
  static const auto vbe = LoadProject(100000, 11, kRoot / "p100k");
  Run(state, vbe, false);
}

void BM_Run100kPlainAlgorithms(benchmark::State& state) {
  static const auto vbe = LoadProject(100000, 11, kRoot / "p100k");
  Run(state, vbe, true);
}

void BM_RunOneNameDeclaredOften(benchmark::State& state) {
  static const auto vbe = [] {
    const fs::path dir = kRoot / "one-name";
    fs::create_directories(dir);
    std::ofstream module(dir / "a.bas", std::ios::binary);
    module << "Attribute VB_Name = \"modA\"\r\n";
    std::string declaration = "Dim a";
    for (int k = 1; k < 100; ++k) declaration += ", a";
    for (int k = 0; k < 500; ++k) module << declaration << "\r\n";
    module << "Public Sub P()\r\n";
    for (int k = 0; k < 20000; ++k) module << "    x = a\r\n";
    module << "End Sub\r\n";
    module.close();
    std::ofstream(dir / "P.vbp", std::ios::binary) << "Type=Exe\r\nModule=modA; a.bas\r\n";
    qorvex::LoadResult loaded = qorvex::LoadInputs({(dir / "P.vbp").string()}, {});
    auto loaded_vbe = std::make_shared<qorvex::VBE>();
    qorvex::AddLoadedProjects(*loaded_vbe, loaded);
    fs::remove_all(dir);
    return loaded_vbe;
  }();
  Run(state, vbe, false);
}

BENCHMARK(BM_Run100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Run1MRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Run100kPlainAlgorithms)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RunOneNameDeclaredOften)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
