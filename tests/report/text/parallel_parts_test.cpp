// Parts made on several threads arrive in their order, whatever the number
// of threads and parts; a part that fails fails the printout.
#include "report/text/parallel_parts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qorvex::cli {
namespace {

TEST(ParallelPartsTest, PartsArriveInOrderOnAnyNumberOfThreads) {
  const auto make = [](size_t k, std::string& out) { out += std::to_string(k) + ";"; };
  for (const size_t count : {0, 1, 7, 8, 100, 1001}) {
    std::string expected;
    for (size_t k = 0; k < count; ++k) make(k, expected);
    for (const int threads : {1, 2, 3, 16}) {
      EXPECT_EQ(PrintedText([&](TextSink& sink) { WriteParts(count, threads, sink, make); }),
                expected)
          << count << " parts on " << threads << " threads";
    }
  }
}

TEST(ParallelPartsTest, AFailingPartFailsThePrintout) {
  TextSink sink;
  EXPECT_THROW(WriteParts(100, 4, sink,
                          [](size_t k, std::string& out) {
                            if (k == 57) throw std::runtime_error("part 57");
                            out += 'x';
                          }),
               std::runtime_error);
}

}  // namespace
}  // namespace qorvex::cli
