// What every printout of `analyse` names before its results: the project
// measured, as its list names it and by the file it was loaded from, the
// module the results are of, and the code page the files were read in.
#pragma once

#include <string>

namespace qorvex::cli {

struct PrintoutHeading {
  std::u16string project;
  std::string project_file;  // as given
  std::u16string module;
  std::string encoding;
};

}  // namespace qorvex::cli
