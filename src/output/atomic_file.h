#pragma once
// Writing a whole file so that a reader finds either the old file or the complete new one.

#include <string>
#include <string_view>

#include "model/options.h"

namespace kilnmark {

// Writes the bytes to a new temporary file in the folder of `path`, checks every write and the
// close, then renames it to `path`. The rename replaces whatever stands at `path` (a symlink
// there is replaced, never followed). On any failure the temporary file is removed, `path` is
// left as it was, and the result carries "Unable to create <path>" or "Unable to write to <path>".
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kilnmark
