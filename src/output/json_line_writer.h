#pragma once
// JSON written straight into the caller's string, on one line and in the bytes a standard compact
// writer gives: no spaces, texts escaped as RapidJSON escapes them (the quote, the backslash and
// control characters; \u00XX in upper-case hex where there is no short form), and every text made
// well-formed UTF-8 in the same pass that escapes it, each broken sequence replaced by one U+FFFD
// (WellFormedUtf8). The JSON lines and their roll logs are written by it, value after value.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/flat_list.h"

namespace kilnmark {

// A text checked for the writer eight bytes at a time.
namespace json_words {
constexpr std::uint64_t EachByte(unsigned char byte) { return 0x0101010101010101U * byte; }

// Not 0 when one of the eight bytes needs more than a copy: a control character, a quote, a
// backslash or a byte of a character beyond ASCII. Exact, so no byte is missed; the bits of
// several words may be gathered and tested once.
constexpr std::uint64_t CareBits(std::uint64_t eight) {
  constexpr std::uint64_t High = EachByte(0x80);
  const auto hasZero = [](std::uint64_t v) { return (v - EachByte(1)) & ~v & High; };
  const std::uint64_t control = (eight - EachByte(0x20)) & ~eight & High;
  return (eight & High) | control | hasZero(eight ^ EachByte('"')) | hasZero(eight ^ EachByte('\\'));
}

#if defined(__SSE2__)
// The same for sixteen bytes, as a mask of those that need care. Compared as signed bytes, a byte
// beyond ASCII is below the space too.
inline __m128i CareSixteen(__m128i sixteen) {
  const __m128i controlOrBeyond = _mm_cmplt_epi8(sixteen, _mm_set1_epi8(' '));
  const __m128i quote = _mm_cmpeq_epi8(sixteen, _mm_set1_epi8('"'));
  const __m128i backslash = _mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\\'));
  return _mm_or_si128(controlOrBeyond, _mm_or_si128(quote, backslash));
}
inline __m128i LoadSixteen(const char* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }
#endif

// Sixteen bytes of all ones, then sixteen of zeros: the eight at 16 - n keep the first n bytes of
// a word, those at 24 - n the first n - 8.
inline constexpr std::array<unsigned char, 32> KeptBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}  // namespace json_words

class JsonLineWriter {
 public:
  // Appends to `out`, which holds room ahead of what is written until Finish cuts it back.
  explicit JsonLineWriter(std::string& out) : out_(out), next_(out.data() + out.size()), end_(next_) {}
  JsonLineWriter(const JsonLineWriter&) = delete;
  JsonLineWriter& operator=(const JsonLineWriter&) = delete;
  ~JsonLineWriter() { Finish(); }

  void StartObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void StartArray() { Open('['); }
  void EndArray() { Close(']'); }

  // A member's name: ours, which never needs an escape. Written in place, where the name's length
  // is known when the program is built.
  [[gnu::always_inline]] void Key(std::string_view key) {
    Reserve(key.size() + 4);
    next_ = PutKey(next_, key);
    afterValue_ = false;
  }
  // A member holding a number, written in one go: a roll's log is mostly these.
  [[gnu::always_inline]] void IntMember(std::string_view key, std::int64_t value) {
    Reserve(key.size() + 4 + MaxNumberBytes);
    next_ = PutInt(PutKey(next_, key), value);
    afterValue_ = true;
  }
  void StringMember(std::string_view key, std::string_view text) {
    Key(key);
    String(text);
  }

  void Bool(bool value) {
    Reserve(6);
    Separate();
    if (value) {
      std::memcpy(next_, "true", 4);
      next_ += 4;
    } else {
      std::memcpy(next_, "false", 5);
      next_ += 5;
    }
  }
  void Int(std::int64_t value) {
    Reserve(MaxNumberBytes + 1);
    Separate();
    next_ = PutInt(next_, value);
  }
  // A list of numbers, room for all of them made once.
  void Ints(std::span<const int> numbers) {
    Reserve(numbers.size() * (MaxNumberBytes + 1) + 3);
    Separate();
    char* next = next_;
    *next++ = '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0) *next++ = ',';
      next = PutInt(next, numbers[i]);
    }
    *next++ = ']';
    next_ = next;
  }
  // A list of flags, room for all of them made once.
  void Flags(std::span<const bool> flags) {
    Reserve(flags.size() * 6 + 3);
    Separate();
    char* next = next_;
    *next++ = '[';
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (i > 0) *next++ = ',';
      const std::string_view word = flags[i] ? "true" : "false";
      next = CopyShort(next, word.data(), word.size());
    }
    *next++ = ']';
    next_ = next;
  }
  void Uint(std::uint64_t value) {
    Reserve(MaxNumberBytes + 1);
    Separate();
    next_ = std::to_chars(next_, end_, value).ptr;
  }
  // A list of numbers, room for all of them made once. A code list's free slots at its end, most
  // of its slots, go out in one copy.
  template <typename Number, std::size_t N>
  void Numbers(const std::array<Number, N>& numbers) {
    static_assert(N > 0 && N <= MaxZerosAtEnd);
    static_assert(sizeof(Number) < sizeof(std::int64_t) || std::is_signed_v<Number>, "each fits PutInt");
    Reserve(N * (MaxNumberBytes + 1) + 3);
    Separate();
    const std::size_t used = UsedLength(numbers);
    char* next = next_;
    *next++ = '[';
    for (std::size_t i = 0; i < used; ++i) {
      if (i > 0) *next++ = ',';
      next = PutInt(next, numbers[i]);
    }
    next = CopyShort(next, ZerosAtEnd, 2 * (N - used));
    *next++ = ']';
    next_ = next;
  }

  // A value written as JSON before, as it stands.
  void Raw(std::string_view json) {
    Reserve(json.size() + 1);
    Separate();
    next_ = CopyShort(next_, json.data(), json.size());
  }

  void String(std::string_view text);
  // The same at `next`, for a value written Direct: room for six bytes a byte of the text and 18
  // more. Where the closing quote ends.
  static char* PutString(char* next, std::string_view text) { return PutQuoted(next, text); }
  // The same for a text of at most 16 bytes with 16 bytes readable from its start (it lies inside
  // a longer buffer, as a roll log's texts do): in one go when no byte of it needs more than a
  // copy, as most texts do.
  static char* PutShortString(char* next, std::string_view text) {
#if defined(__SSE2__)
    // The bytes past the text, read but not its own, are left out of the test and overwritten
    // by what follows.
    const __m128i sixteen = json_words::LoadSixteen(text.data());
    const auto own = static_cast<unsigned>((1U << text.size()) - 1);
    if ((static_cast<unsigned>(_mm_movemask_epi8(json_words::CareSixteen(sixteen))) & own) != 0)
      return PutQuoted(next, text);
    *next++ = '"';
    _mm_storeu_si128(reinterpret_cast<__m128i*>(next), sixteen);
    next += text.size();
    *next++ = '"';
    return next;
#else
    using json_words::EachByte;
    using json_words::KeptBytes;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, text.data(), 8);
    std::memcpy(&second, text.data() + 8, 8);
    // The bytes past the text, read but not its own, count as spaces, without a test of its length.
    std::uint64_t firstKept = 0;
    std::uint64_t secondKept = 0;
    std::memcpy(&firstKept, KeptBytes.data() + 16 - text.size(), 8);
    std::memcpy(&secondKept, KeptBytes.data() + 24 - text.size(), 8);
    first = (first & firstKept) | (EachByte(' ') & ~firstKept);
    second = (second & secondKept) | (EachByte(' ') & ~secondKept);
    if ((json_words::CareBits(first) | json_words::CareBits(second)) != 0) return PutQuoted(next, text);
    *next++ = '"';
    std::memcpy(next, &first, 8);
    std::memcpy(next + 8, &second, 8);
    next += text.size();
    *next++ = '"';
    return next;
#endif
  }

  // A text given in pieces, as the display texts are composed: the pieces go straight into the
  // line, and when the whole is closed it is checked once and, should any byte need it, escaped
  // as String escapes the whole text. A piece may end inside a character that the next finishes.
  class TextPieces {
   public:
    explicit TextPieces(JsonLineWriter& writer) : writer_(writer), start_(writer.OpenPieces()) {}
    TextPieces(const TextPieces&) = delete;
    TextPieces& operator=(const TextPieces&) = delete;
    ~TextPieces() { writer_.ClosePieces(start_); }

    TextPieces& operator+=(std::string_view piece) {
      writer_.Reserve(piece.size());
      writer_.next_ = CopyShort(writer_.next_, piece.data(), piece.size());
      return *this;
    }
    TextPieces& operator+=(char c) {
      writer_.Reserve(1);
      *writer_.next_++ = c;
      return *this;
    }

   private:
    JsonLineWriter& writer_;
    std::size_t start_;  // where the text's first byte went, from the start of the string
  };

  // A value whose layout the caller knows, as a roll of the roll log is: room for `count` bytes,
  // filled by `write`, which is handed where to write and hands back where it stopped. It may be
  // left open for members written after it, and end in a name whose value follows.
  template <typename Write>
  void Direct(std::size_t count, Write write, bool endsInName = false) {
    Reserve(count + 1);
    Separate();
    next_ = write(next_);
    afterValue_ = !endsInName;
  }
  // The digits of a number at `next`, which has room for them; where they end.
  static char* PutNumber(char* next, std::int64_t value) { return PutInt(next, value); }

  // A character after the JSON, such as the line's end.
  void Put(char c) {
    Reserve(1);
    *next_++ = c;
  }

  // Cuts the string back to what was written; called at the end.
  void Finish() { out_.resize(static_cast<std::size_t>(next_ - out_.data())); }

 private:
  static constexpr std::size_t MaxNumberBytes = 20;  // a sign and 19 digits, or 20 digits
  static constexpr std::size_t MaxZerosAtEnd = 100;
  static constexpr char ZerosAtEnd[] =
      ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
      ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  static_assert(sizeof ZerosAtEnd == 2 * MaxZerosAtEnd + 1);

  // How many numbers there are up to the last that is not 0, one at least. Eight bytes at a time
  // where the numbers are bytes, as code lists are: most of a long list is 0.
  template <typename Number, std::size_t N>
  static std::size_t UsedLength(const std::array<Number, N>& numbers) {
    std::size_t used = N;
    if constexpr (sizeof(Number) == 1) {
      std::uint64_t eight = 0;
      while (used > 8 && (std::memcpy(&eight, numbers.data() + used - 8, 8), eight == 0)) used -= 8;
    }
    while (used > 1 && numbers[used - 1] == 0) --used;
    return used;
  }

  // The pieces write through a pointer of their own and hand it back: stored through the
  // writer's own, each byte written would make it be read again.
  [[gnu::always_inline]] char* PutKey(char* next, std::string_view key) const {
    if (afterValue_) *next++ = ',';
    *next++ = '"';
    next = CopyShort(next, key.data(), key.size());
    *next++ = '"';
    *next++ = ':';
    return next;
  }
  // A number below 1000, most numbers of a record and a roll, without the general conversion.
  static char* PutInt(char* next, std::int64_t value) {
    const auto small = static_cast<std::uint64_t>(value);
    if (small < 10) {
      *next = static_cast<char>('0' + small);
      return next + 1;
    }
    if (small < 100) {
      std::memcpy(next, &DigitPairs[2 * small], 2);
      return next + 2;
    }
    if (small < 1000) {
      *next = static_cast<char>('0' + small / 100);
      std::memcpy(next + 1, &DigitPairs[2 * (small % 100)], 2);
      return next + 3;
    }
    return std::to_chars(next, next + MaxNumberBytes, value).ptr;
  }
  static constexpr char DigitPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  // The opening quote of a text in pieces; where its first byte goes.
  std::size_t OpenPieces() {
    Reserve(2);
    Separate();
    *next_++ = '"';
    return static_cast<std::size_t>(next_ - out_.data());
  }
  void ClosePieces(std::size_t start);
  // The text between quotes, escaped, from `next`; where the next byte goes after the closing one.
  static char* PutQuoted(char* next, std::string_view text);

  void Open(char bracket) {
    Reserve(2);
    Separate();
    *next_++ = bracket;
    afterValue_ = false;
  }
  void Close(char bracket) {
    Reserve(1);
    *next_++ = bracket;
    afterValue_ = true;
  }
  // Before a value: the comma after the one before it in a list, none after a name.
  void Separate() {
    if (afterValue_) *next_++ = ',';
    afterValue_ = true;
  }
  void Reserve(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) Grow(count);
  }
  void Grow(std::size_t count);

  std::string& out_;
  char* next_;  // where the next byte goes, in the room made ahead
  char* end_;
  bool afterValue_ = false;  // a value was the last thing written inside the open object or list
};

}  // namespace kilnmark
