#include "output/cp1252.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "output/utf8.h"

namespace kilnmark {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr std::size_t PieceBytes = 64;

struct DecodedCharacter {
  char32_t codePoint = ReplacementCharacter;
  std::size_t length = 1;  // bytes consumed
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the one UTF-8 sequence at the start of `text`; an invalid sequence gives U+FFFD for
// its first byte alone, so the next call resynchronises on the following byte.
DecodedCharacter DecodeOne(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t lowest = 0;
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, lowest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) return {};
  return {codePoint, length};
}

void AppendUnencodable(std::string& out, char32_t codePoint, UnencodableAs fallback) {
  if (fallback == UnencodableAs::QuestionMark) {
    out += '?';
  } else {
    out += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
  }
}

// Used only when the system offers no Windows-1252 converter: ASCII passes, the rest falls back.
std::string AsciiOnly(std::string_view utf8, UnencodableAs fallback) {
  std::string out;
  while (!utf8.empty()) {
    const DecodedCharacter decoded = DecodeOne(utf8);
    if (decoded.codePoint < 0x80) {
      out += static_cast<char>(decoded.codePoint);
    } else {
      AppendUnencodable(out, decoded.codePoint, fallback);
    }
    utf8.remove_prefix(decoded.length);
  }
  return out;
}

// Converts a run of bytes outside ASCII (characters, or broken UTF-8), appending the bytes or
// fallbacks to `out`.
void AppendConverted(iconv_t converter, std::string_view utf8, UnencodableAs fallback, std::string& out) {
  char buffer[PieceBytes + 4];
  while (!utf8.empty()) {
    // After a failure iconv redoes the work of up to one internal buffer of its input (several
    // thousand characters), so it gets short pieces that end on a character boundary; a text full
    // of foreign characters stays linear.
    // A character has at most three continuation bytes; a longer run of them is broken UTF-8
    // that iconv rejects at its first byte anyway, so the piece never grows past them.
    std::size_t pieceSize = std::min(utf8.size(), PieceBytes);
    const std::size_t longestPiece = std::min(utf8.size(), PieceBytes + 3);
    while (pieceSize < longestPiece && IsContinuation(static_cast<unsigned char>(utf8[pieceSize]))) ++pieceSize;
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = pieceSize;
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    utf8.remove_prefix(pieceSize - inLeft);
    // A piece is at most PieceBytes + 3 bytes and every character gives at most one output byte,
    // so the buffer always has room and E2BIG cannot happen; should it, the rest is converted next.
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    // EILSEQ or EINVAL: a character without a Windows-1252 byte, or broken UTF-8 (also a sequence
    // cut off where the text ends).
    const DecodedCharacter decoded = DecodeOne(utf8);
    AppendUnencodable(out, decoded.codePoint, fallback);
    utf8.remove_prefix(decoded.length);
  }
}

// How many bytes at the start of the text are not ASCII.
std::size_t NonAsciiLength(std::string_view text) {
  const auto ascii =
      std::find_if(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  return static_cast<std::size_t>(ascii - text.begin());
}

}  // namespace

std::string ToWindows1252(std::string_view utf8, UnencodableAs fallback) {
  iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open fails with (iconv_t)-1, by its interface.
  if (converter == reinterpret_cast<iconv_t>(-1)) return AsciiOnly(utf8, fallback);

  std::string out;
  out.reserve(utf8.size());
  // Windows-1252 keeps ASCII as it is, and no byte of a longer UTF-8 sequence is ASCII; so a sheet,
  // mostly ASCII, is copied as it stands and only the runs of other bytes go through iconv.
  while (!utf8.empty()) {
    const std::size_t ascii = AsciiLength(utf8);
    out.append(utf8.substr(0, ascii));
    utf8.remove_prefix(ascii);
    const std::size_t other = NonAsciiLength(utf8);
    AppendConverted(converter, utf8.substr(0, other), fallback, out);
    utf8.remove_prefix(other);
  }
  iconv_close(converter);
  return out;
}

}  // namespace kilnmark
