// Whether an --encoding value can read Visual Basic files: iconv must know
// it, and it must read ASCII text as ASCII, since the files' syntax is ASCII
// whatever their code page.
#pragma once

#include <string>

namespace qorvex::cli {

// Empty when the loader can read files in `name`; otherwise the problem, in
// a sentence that names the value and how to list the valid ones.
std::string EncodingProblem(const std::string& name);

}  // namespace qorvex::cli
