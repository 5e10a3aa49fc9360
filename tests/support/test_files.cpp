// Scratch files for the loader's tests.
#include "tests/support/test_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qorvex::testing {

// Creates a uniquely named directory, fills it through Write and deletes it with the object;
// ReadFile and Fixture serve bytes and fixture paths.
ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qorvex-vbfiles-XXXXXX").string();
  // mkdtemp puts the real name into this same buffer, so path_ may be taken from it only
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload reports failures there instead of throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path full = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out << bytes;
  return full.string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const std::string& relative) { return std::string(QORVEX_FIXTURES) + "/" + relative; }

}  // namespace qorvex::testing
