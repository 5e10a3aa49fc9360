// A project for the limits tests: a module whose procedures carry comments
// that exempt them, and a form with its designer block and attribute lines.
#pragma once

#include <string>
#include <vector>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {

// Writes P.vbp with modA.bas and frmB.frm into `dir` (into its folder
// `folder`, "src/" say, when given); returns the .vbp's path. In modA, Busy, Quiet, Loud and Other each have McCabe 3; Quiet is
// exempt from McCabe, Loud (three parameters, the others one) from all
// limits, Other from LOC only.
std::string WriteLimitsProject(const ScratchDir& dir, const std::string& folder = "");

// `qorvex analyse -q OPTIONS PATH` through the real binary.
ProcessRun AnalyseQuietly(std::vector<std::string> options, const std::string& path,
                          const ProcessSetup& setup = {});
// The same with `--format FORMAT` first, run in `folder`.
ProcessRun AnalyseAs(const std::string& format, std::vector<std::string> options,
                     const std::string& path, const std::string& folder);

}  // namespace qorvex::testing
