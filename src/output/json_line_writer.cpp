#include "output/json_line_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "output/utf8.h"

namespace kilnmark {
namespace {

// The room a line is given ahead at least: the rules' characters take about 2,700 bytes, and
// with the roll log about 14,000.
constexpr std::size_t RoomAhead = 4096;

using json_words::CareBits;
using json_words::EachByte;

// The `count` bytes at `from` (one to eight) as the low bytes of a word, the rest spaces. Put
// together in registers: stored piecewise and read back as one word, as a copy would, the read
// waits for the stores to drain, and most texts end in such a short piece.
std::uint64_t LoadPaddedEight(const char* from, std::size_t count) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");
  std::uint64_t eight = 0;
  if (count == 8) {
    std::memcpy(&eight, from, 8);
    return eight;
  }
  if (count >= 4) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, from, 4);
    std::memcpy(&last, from + count - 4, 4);
    // The two overlap in equal bytes, so they can be laid over each other.
    eight = first | (static_cast<std::uint64_t>(last) << (8 * (count - 4)));
  } else {
    const auto byte = [from](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(from[i])); };
    eight = byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
  }
  return eight | (EachByte(' ') & (~std::uint64_t{0} << (8 * count)));
}

bool NeedsCare(std::uint64_t eight) { return CareBits(eight) != 0; }

#if defined(__SSE2__)
using json_words::CareSixteen;
using json_words::LoadSixteen;
#endif

// True when a byte of the text needs more than a copy. Sixteen or eight bytes at a time, the
// last overlapping those before them where the text is that long.
bool NeedsCare(std::string_view text) {
  const char* at = text.data();
  const std::size_t size = text.size();
#if defined(__SSE2__)
  if (size >= 16) {
    __m128i care = CareSixteen(LoadSixteen(at + size - 16));
    for (std::size_t from = 0; from + 16 < size; from += 16)
      care = _mm_or_si128(care, CareSixteen(LoadSixteen(at + from)));
    return _mm_movemask_epi8(care) != 0;
  }
#endif
  if (size < 8) return size > 0 && NeedsCare(LoadPaddedEight(at, size));
  const auto word = [at](std::size_t from) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, at + from, 8);
    return eight;
  };
  std::uint64_t care = CareBits(word(size - 8));
  for (std::size_t from = 0; from + 8 < size; from += 8) care |= CareBits(word(from));
  return care != 0;
}

// Copies the text to `to`, sixteen or eight bytes at a time, and says whether none needed care.
// Stores up to seven bytes past the text's end where it is shorter than eight; the room is there.
bool CopyCheckingCare(char* to, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
#if defined(__SSE2__)
  if (size >= 16) {
    __m128i care = _mm_setzero_si128();
    const auto copySixteen = [&](std::size_t at) {
      const __m128i sixteen = LoadSixteen(from + at);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), sixteen);
      care = _mm_or_si128(care, CareSixteen(sixteen));
    };
    for (std::size_t at = 0; at + 16 < size; at += 16) copySixteen(at);
    copySixteen(size - 16);  // the last sixteen, over those before them where they overlap
    return _mm_movemask_epi8(care) == 0;
  }
#endif
  if (size < 8) {
    if (size == 0) return true;
    const std::uint64_t eight = LoadPaddedEight(from, size);
    std::memcpy(to, &eight, 8);
    return !NeedsCare(eight);
  }
  std::uint64_t care = 0;
  const auto copyWord = [&](std::size_t at) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, from + at, 8);
    std::memcpy(to + at, &eight, 8);
    care |= CareBits(eight);
  };
  for (std::size_t at = 0; at + 8 < size; at += 8) copyWord(at);
  copyWord(size - 8);  // the last eight, over those before them where they overlap
  return care == 0;
}

// RapidJSON's short escapes; 'u' for the control characters written as \u00XX.
constexpr std::array<char, 0x20> ControlEscapes = {'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'b', 't', 'n',
                                                   'u', 'f', 'r', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u',
                                                   'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u'};
constexpr char HexDigits[] = "0123456789ABCDEF";

}  // namespace

void JsonLineWriter::Grow(std::size_t count) {
  const auto written = static_cast<std::size_t>(next_ - out_.data());
  out_.resize(written + std::max(count, RoomAhead));
  next_ = out_.data() + written;
  end_ = out_.data() + out_.size();
}

void JsonLineWriter::String(std::string_view text) {
  // Six bytes a byte at most (\u00XX); a broken byte becomes three. So at any point the room left
  // holds six bytes for every byte still to come and two more: eight at least while any is left.
  Reserve(text.size() * 6 + 3);
  Separate();
  next_ = PutQuoted(next_, text);
}

void JsonLineWriter::ClosePieces(std::size_t start) {
  const std::string_view text(out_.data() + start, static_cast<std::size_t>(next_ - out_.data()) - start);
  if (!NeedsCare(text)) {
    Put('"');
    return;
  }
  // Rare: written again from a copy, escaped as one text.
  const std::string pieces(text);
  next_ = out_.data() + start - 1;
  Reserve(pieces.size() * 6 + 3);
  next_ = PutQuoted(next_, pieces);
}

char* JsonLineWriter::PutQuoted(char* next, std::string_view text) {
  *next++ = '"';
  const char* at = text.data();
  const char* const end = at + text.size();
  // Most texts need no escape: those are copied a word at a time and checked on the way, and only
  // when a word needed care are they written again below, byte by byte where they need it.
  if (CopyCheckingCare(next, text)) {
    next += text.size();
    *next++ = '"';
    return next;
  }
  while (at < end) {
    const auto left = static_cast<std::size_t>(end - at);
    // Eight bytes at a time, the last few padded with spaces: all eight are stored, and the room
    // for the bytes to come takes the padding.
    const std::size_t taken = std::min<std::size_t>(left, 8);
    const std::uint64_t eight = LoadPaddedEight(at, taken);
    if (!NeedsCare(eight)) {
      std::memcpy(next, &eight, 8);
      next += taken;
      at += taken;
      continue;
    }
    const auto c = static_cast<unsigned char>(*at);
    if (c >= 0x80) {
      const Utf8Sequence sequence = FirstUtf8Sequence(std::string_view(at, left));
      if (sequence.whole) {
        std::memcpy(next, at, sequence.length);
        next += sequence.length;
      } else {
        std::memcpy(next, Utf8ReplacementCharacter.data(), Utf8ReplacementCharacter.size());
        next += Utf8ReplacementCharacter.size();
      }
      at += sequence.length;
      continue;
    }
    if (c < 0x20) {
      *next++ = '\\';
      *next++ = ControlEscapes[c];
      if (ControlEscapes[c] == 'u') {
        *next++ = '0';
        *next++ = '0';
        *next++ = HexDigits[c >> 4];
        *next++ = HexDigits[c & 0xF];
      }
    } else if (c == '"' || c == '\\') {
      *next++ = '\\';
      *next++ = static_cast<char>(c);
    } else {
      *next++ = static_cast<char>(c);
    }
    ++at;
  }
  *next++ = '"';
  return next;
}

}  // namespace kilnmark
