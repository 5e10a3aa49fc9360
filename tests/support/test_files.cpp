// Scratch files for the loader's tests.
#include "tests/support/test_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "source/utf8_path.h"

namespace qorvex::testing {

// Gives a test a folder of its own and reads or writes whole files without translating line ends.
// The constructor settles path_, Write resolves names against it, and the destructor removes the
// whole tree. Paths travel as UTF-8 strings and become filesystem paths through Utf8Path where
// they are used.
ScratchDir::ScratchDir() {
  // A name no other test process has taken: create_directory fails on one
  // that exists, so the folder found is ours alone.
  std::random_device random;
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "qorvex-vbfiles-%08x", random());
    std::error_code error;
    // False means a taken name or a real error; both lead to another draw, and after 100 of them
    // the constructor throws.
    if (std::filesystem::create_directory(temp / name, error)) {
      path_ = GenericUtf8(temp / name);
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch folder in " + temp.string());
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing out of the
  // destructor.
  std::filesystem::remove_all(Utf8Path(path_), ignored);
}

std::string ScratchDir::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path full = Utf8Path(path_) / Utf8Path(relative);
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out << bytes;
  return GenericUtf8(full);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const std::string& relative) { return std::string(QORVEX_FIXTURES) + "/" + relative; }

}  // namespace qorvex::testing
