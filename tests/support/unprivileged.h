// Runs a piece of a test with the rights of an ordinary user. Permission
// bits never stop root, and CI runs the tests as root, so a test of "the
// folder is not writable" would otherwise test nothing there.
#pragma once

#include <functional>
#include <string>

namespace qorvex::testing {

// Runs `body` and returns what it returns: empty when it passed, else what
// went wrong. As root, `body` runs in a child process that has dropped to
// the user and group "nobody" (65534); paths it uses must be reachable for
// that user. Otherwise it runs in this process.
std::string RunUnprivileged(const std::function<std::string()>& body);

// Empty when such a body can start `program`; otherwise why not (a build
// under a home folder of mode 700 is closed to "nobody"), for GTEST_SKIP.
std::string WhyUnprivilegedCannotRun(const std::string& program);

}  // namespace qorvex::testing
