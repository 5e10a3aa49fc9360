// Fills the object model from the files the Visual Basic IDE saves: .vbp
// projects, .vbg groups and directories holding .vbp files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source/object_model.h"

namespace qorvex {

struct LoadMessage {
  enum class Kind { kWarning, kError };
  LoadMessage() = default;
  LoadMessage(Kind k, std::string f, int64_t l, std::string t, std::string p = {})
      : kind(k), file(std::move(f)), line(l), text(std::move(t)), project(std::move(p)) {}

  Kind kind = Kind::kWarning;
  std::string file;  // the file the message is about, as the user would name it
  int64_t line = 0;  // its line, 0 when the message concerns the whole file
  std::string text;
  // The project file of the project it concerns, when that is not `file`
  // (a component file's message).
  std::string project;
};

struct LoadOptions {
  std::string encoding = "WINDOWS-1252";  // code page of files that are not UTF-8
  // Called on the thread that loads after each file it reads, with the
  // number of files read so far on every thread; once it returns false,
  // loading stops and the result is marked cancelled.
  std::function<bool(int64_t files_read)> progress;
  // Threads that read, decode and split the component files; 0 for one per
  // core the process may run on. The result does not depend on it.
  int64_t threads = 0;
  // Texts that stand in for component files (an editor's unsaved buffers):
  // asked with the path a component file resolved to; what it gives is read
  // instead of the file. Called on the loading threads, so it only reads.
  std::function<std::optional<std::string_view>(const std::string& path)> overlay;
};

struct LoadResult {
  std::vector<std::shared_ptr<VBProject>> projects;  // in collection order
  std::vector<LoadMessage> messages;                 // in the order they arose
  bool cancelled = false;  // stopped by the progress callback; the result is incomplete
};

// Loads every input in the order given; an input that fails does not stop
// the others, and a project file reached twice is loaded once.
LoadResult LoadInputs(const std::vector<std::string>& inputs, const LoadOptions& options);

// Adds the projects loaded to the environment's projects, in their order;
// they are moved out of `loaded`.
void AddLoadedProjects(VBE& vbe, LoadResult& loaded);

}  // namespace qorvex
