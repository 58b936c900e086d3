#pragma once
// A short text of numbers and words put together in place and written into a string in one go:
// the record's texts made of pieces (a birthday, a height, a weight) then cost one copy into the
// record's string, which keeps its room, rather than a string made for each number and a call for
// each piece appended.

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace kilnmark {

template <std::size_t Capacity>
class ShortText {
 public:
  // A piece past the room is cut: the callers' texts are bounded well within it.
  ShortText& Add(std::string_view piece) {
    const std::size_t taken = piece.size() < Capacity - size_ ? piece.size() : Capacity - size_;
    piece.copy(chars_.data() + size_, taken);
    size_ += taken;
    return *this;
  }
  ShortText& Add(char piece) {
    if (size_ < Capacity) chars_[size_++] = piece;
    return *this;
  }
  // In decimal, as std::to_string writes it; left out whole when it does not fit.
  ShortText& AddNumber(int number) {
    char* const end = chars_.data() + Capacity;
    const std::to_chars_result written = std::to_chars(chars_.data() + size_, end, number);
    if (written.ec == std::errc{}) size_ = static_cast<std::size_t>(written.ptr - chars_.data());
    return *this;
  }

  void AssignTo(std::string& text) const { text.assign(chars_.data(), size_); }

 private:
  std::array<char, Capacity> chars_;
  std::size_t size_ = 0;
};

}  // namespace kilnmark
