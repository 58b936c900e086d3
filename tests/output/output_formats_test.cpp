#include "output/output_formats.h"

#include <gtest/gtest.h>

namespace kilnmark {
namespace {

// Who writes a format decides how it is called (the window's Save As and the command line take
// the core's writer on the row's word); a null pointer there would be called. The compiler cannot
// check function pointers in a sanitized build, so this does.
TEST(OutputFormats, TheCoreWritesWhatHasAWriterAndNothingElse) {
  for (const OutputFormatRow& row : OutputFormats)
    EXPECT_EQ(row.Writer != nullptr, row.Side == WrittenBy::Core) << row.Name;
}

}  // namespace
}  // namespace kilnmark
