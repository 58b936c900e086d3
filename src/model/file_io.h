#pragma once
// Whole-file reads and writes. A write never leaves a cut or empty file behind: the old file
// stays as it was until the new one is complete on disk.

#include <optional>
#include <string>
#include <string_view>

namespace kilnmark {

// The bytes of a regular file (a link to one counts); empty for a missing, unreadable or
// non-regular file such as a folder or a device.
std::optional<std::string> ReadRegularFile(const std::string& path);

// Writes the bytes to a new file in the path's folder, checking every write, the flush to disk
// and the close, then renames it over the path. On any failure the temporary file is removed
// and whatever stood at the path is untouched. A link at the path is replaced, never followed;
// a folder, device or pipe there is refused. A replaced file keeps its permissions. A batch of
// many files may skip the flush to disk, which costs more than the write itself.
enum class FlushToDisk { Yes, No };
bool WriteFileAtomically(const std::string& path, std::string_view bytes, FlushToDisk flush = FlushToDisk::Yes);

}  // namespace kilnmark
