// CreateProcessW with the child's standard input and output on pipes. The
// program is looked for in PATH's folders only (as "NAME.exe"), not first
// in the current folder as the system's own search would, and its command
// line is quoted so that the child's C library splits it back into exactly
// the arguments given.
#include "platform/system/child_process.h"

#include <windows.h>

#include <cwchar>
#include <thread>

#include "platform/system/argument_quoting.h"
#include "platform/system/wide_text.h"
#include "platform/system/windows_handle.h"

namespace qorvex::system {
namespace {

// Closes its handle when it goes.
struct Handle {
  HANDLE h = nullptr;
  ~Handle() { Close(); }
  void Close() {
    if (h != nullptr) CloseHandle(h);
    h = nullptr;
  }
};

// `program`.exe in the first folder of PATH that holds it; empty when none does.
std::wstring FindOnPath(const std::wstring& program) {
  const wchar_t* path = _wgetenv(L"PATH");
  if (path == nullptr) return {};
  const std::wstring folders = path;
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(L';', start);
    if (end == std::wstring::npos) end = folders.size();
    std::wstring folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"') {
      folder = folder.substr(1, folder.size() - 2);
    }
    if (folder.empty()) continue;
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    const std::wstring candidate = folder + program + L".exe";
    const DWORD attributes = GetFileAttributesW(candidate.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return candidate;
    }
  }
  return {};
}

// A reader that has gone ends the writing: the write fails.
void WriteAll(Handle& pipe, const std::string& text) {
  WriteAllToHandle(pipe.h, text);
  pipe.Close();
}

}  // namespace

ChildRun RunPiped(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& input, std::string& output) {
  ChildRun run;
  const std::wstring executable = FindOnPath(Wide(program));
  if (executable.empty()) {
    run.end = ChildRun::End::kNotFound;
    run.problem = ErrorText(ERROR_FILE_NOT_FOUND);
    return run;
  }
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle input_read, input_write, output_read, output_write;
  if (!CreatePipe(&input_read.h, &input_write.h, &inherited, 0) ||
      !CreatePipe(&output_read.h, &output_write.h, &inherited, 0) ||
      !SetHandleInformation(input_write.h, HANDLE_FLAG_INHERIT, 0) ||
      !SetHandleInformation(output_read.h, HANDLE_FLAG_INHERIT, 0)) {
    run.problem = ErrorText(GetLastError());
    return run;
  }
  std::wstring command_line = QuotedArgument(executable);
  for (const std::string& argument : arguments) command_line += L" " + QuotedArgument(Wide(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input_read.h;
  startup.hStdOutput = output_write.h;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // The child runs in a job that ends when its last handle, ours, closes:
  // with the command, and with it what the child left running.
  Handle job{CreateJobObjectW(nullptr, nullptr)};
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job.h != nullptr) {
    SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(executable.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                      &process)) {
    run.problem = ErrorText(GetLastError());
    return run;
  }
  Handle child{process.hProcess};
  if (job.h != nullptr) AssignProcessToJobObject(job.h, process.hProcess);
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  input_read.Close();
  output_write.Close();

  std::thread writer(WriteAll, std::ref(input_write), std::cref(input));
  output.clear();
  char buffer[65536];
  DWORD n = 0;
  while (ReadFile(output_read.h, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    output.append(buffer, n);
  }
  writer.join();
  DWORD status = 0;
  if (WaitForSingleObject(child.h, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(child.h, &status)) {
    run.end = ChildRun::End::kNotWaited;
    run.problem = ErrorText(GetLastError());
    return run;
  }
  run.end = ChildRun::End::kExited;
  run.code = static_cast<int>(status);
  return run;
}

}  // namespace qorvex::system
