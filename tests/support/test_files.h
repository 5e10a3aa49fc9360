// Scratch directories and files for the loader's tests: bad and large
// inputs are generated at run time instead of being committed.
#pragma once

#include <string>

namespace qorvex::testing {

// A fresh directory under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `bytes` to `relative` (folders created); returns the full path.
  std::string Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
std::string Fixture(const std::string& relative);

}  // namespace qorvex::testing
