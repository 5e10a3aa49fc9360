// CreateProcessW of the executable named by QORVEX_EXECUTABLE, with its
// standard output and error in files that are read back and its standard
// input on NUL. What needs POSIX (a pseudo-terminal, resource limits, another
// user) is not offered here: the tests that need it are POSIX's alone.
#include <windows.h>
#include <psapi.h>

#include <cwctype>
#include <stdexcept>

#include "platform/system/argument_quoting.h"
#include "platform/system/wide_text.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Closes its handle when it goes.
struct Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE && h != nullptr) CloseHandle(h);
  }
};

HANDLE Inherited(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE h = CreateFileW(system::NativePath(path).c_str(), access,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                               disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  return h;
}

std::wstring Name(const std::wstring& variable) {
  std::wstring name = variable.substr(0, variable.find(L'=', 1));
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name;
}

// Our environment with `changes` (NAME=VALUE) in place of the variables of
// those names (which compare without case), as CreateProcessW takes it.
std::wstring EnvironmentBlock(const std::vector<std::string>& changes) {
  std::vector<std::wstring> variables;
  for (const std::string& change : changes) variables.push_back(system::Wide(change));
  std::wstring block;
  wchar_t* ours = GetEnvironmentStringsW();
  for (const wchar_t* v = ours; *v != L'\0'; v += std::wcslen(v) + 1) {
    bool changed = false;
    for (const std::wstring& change : variables) changed = changed || Name(change) == Name(v);
    if (!changed) block.append(v).push_back(L'\0');
  }
  FreeEnvironmentStringsW(ours);
  for (const std::wstring& change : variables) block.append(change).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

}  // namespace

bool RunningAsRoot() { return false; }

ProcessRun RunQorvexProcess(const std::vector<std::string>& args, const ProcessSetup& setup) {
  ScratchDir capture;
  const std::string out_path =
      setup.stdout_path.empty() ? capture.path() + "/out" : setup.stdout_path;
  const std::string err_path = capture.path() + "/err";
  ProcessRun run;
  {
    Handle out{Inherited(out_path, GENERIC_WRITE, CREATE_ALWAYS)};
    Handle err{Inherited(err_path, GENERIC_WRITE, CREATE_ALWAYS)};
    Handle in{Inherited("NUL", GENERIC_READ, OPEN_EXISTING)};
    const std::wstring program = system::NativePath(QORVEX_EXECUTABLE);
    std::wstring command_line = system::QuotedArgument(program);
    for (const std::string& arg : args) command_line += L" " + system::QuotedArgument(system::Wide(arg));
    std::wstring environment = EnvironmentBlock(setup.environment);
    const std::wstring folder = system::NativePath(setup.working_folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.h;
    startup.hStdOutput = out.h;
    startup.hStdError = err.h;
    PROCESS_INFORMATION process{};
    // Wine, on a busy machine, now and then fails a start with "Internal
    // error"; a start that fails thrice is the test's failure.
    for (int attempt = 1;; ++attempt) {
      if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                         CREATE_UNICODE_ENVIRONMENT, environment.data(),
                         setup.working_folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        break;
      }
      const DWORD error = GetLastError();
      if (error != ERROR_INTERNAL_ERROR || attempt == 3) {
        throw std::runtime_error("CreateProcessW failed: " + system::ErrorText(error));
      }
      Sleep(100);
    }
    Handle child{process.hProcess};
    CloseHandle(process.hThread);
    DWORD status = 0;
    if (WaitForSingleObject(child.h, INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(child.h, &status)) {
      throw std::runtime_error("waiting for the child failed");
    }
    run.status = static_cast<int>(status);
    PROCESS_MEMORY_COUNTERS memory{};
    if (GetProcessMemoryInfo(child.h, &memory, sizeof memory)) {
      run.max_resident_kb = static_cast<long>(memory.PeakWorkingSetSize / 1024);
    }
  }
  if (setup.stdout_path.empty()) run.out = ReadFile(out_path);
  run.err = ReadFile(err_path);
  return run;
}

}  // namespace qorvex::testing
