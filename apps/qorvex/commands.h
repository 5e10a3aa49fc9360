// The subcommands of `qorvex`. Each takes the arguments after its name and
// returns the process exit status: 0 done, 1 the run failed, 2 wrong usage
// or nothing loaded, 3 done with a value above its limit, 130 cancelled.
#pragma once

#include <string>
#include <vector>

namespace qorvex::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOverLimit = 3;
inline constexpr int kExitCancelled = 130;

// How a subcommand's objects end: destroyed before it returns, or left to
// the end of the process, which gives their memory back whole.
enum class Teardown { kDestroy, kLeftToExit };

int RunInspect(const std::vector<std::string>& args);
std::string InspectHelp();
int RunAnalyse(const std::vector<std::string>& args, Teardown teardown = Teardown::kDestroy);
std::string AnalyseHelp();
int RunDiff(const std::vector<std::string>& args);
std::string DiffHelp();
int RunLsp(const std::vector<std::string>& args);
std::string LspHelp();

}  // namespace qorvex::cli
