// Components held to no limits: vendored or generated code, named by
// `exclude = PATTERN` in a limits file or `--exclude PATTERN`. They are still
// measured (their rows and the coupling stay); they raise no findings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source/object_model.h"

namespace qorvex::cli {

// Whether `pattern` matches `text`, without regard to ASCII case, as file
// names on the IDE's system compare: `*` any characters within one path
// segment, `?` one character, `**` as a whole segment any number of
// segments; everything else itself.
bool GlobMatches(std::string_view pattern, std::string_view text);

// Whether one of `patterns` names the component: a pattern with a '/' by its
// file relative to the project's folder, one without by its file's name or
// by the component's name.
bool Excluded(const std::vector<std::string>& patterns, const VBComponent& component);

}  // namespace qorvex::cli
