// Writes the statements of a procedure body: assignments, calls within and
// across modules, If blocks and one-line Ifs, Select Case, loops, With
// blocks, comments and continued lines, each within a budget of lines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/code_buffer.h"
#include "bench/project_plan.h"
#include "bench/split_mix_rng.h"

namespace qorvex::bench {

struct BodyContext {
  BodyContext(const ProjectPlan& p, const ModulePlan& m, const ProcPlan& pr, size_t index, SplitMixRng& r,
              CodeBuffer& o)
      : project(p), module(m), proc(pr), proc_index(index), rng(r), out(o) {}

  const ProjectPlan& project;
  const ModulePlan& module;
  const ProcPlan& proc;
  size_t proc_index = 0;
  SplitMixRng& rng;
  CodeBuffer& out;
  bool has_locals = false;       // lngIndex, lngCount, strText, blnOk, vItem, dblValue
  const ModulePlan* worker = nullptr;  // class of the local objWorker, if declared
  std::vector<std::string_view> longs;
  std::vector<std::string_view> strings;
  std::vector<std::string_view> booleans;
  std::vector<std::string_view> text_boxes;  // controls of a form or user control
  std::vector<std::string_view> labels;
  std::vector<std::string_view> buttons;
  std::string_view loop_exit;  // "Exit For" or "Exit Do" inside a loop
};

// Fills the variable pools of `context` from its procedure and module.
void PreparePools(BodyContext& context);

// Writes statements at the current indentation using exactly `budget` lines.
void WriteBlock(BodyContext& context, int64_t budget, int depth);

// The `Exit ...` statement that leaves the procedure.
std::string_view ExitStatement(const ProcPlan& proc);

}  // namespace qorvex::bench
