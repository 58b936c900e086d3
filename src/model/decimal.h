#pragma once
// A whole number's decimal digits, as std::to_string writes them, held in place: appended to a
// text without a string of their own.

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace kilnmark {

class Decimal {
 public:
  explicit Decimal(int number)
      : length_(static_cast<std::size_t>(std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
                                         digits_.data())) {}

  std::string_view View() const {
    // Said outright, so that a short copy inlined where the digits are appended keeps to their
    // few bytes and is not compiled (and warned about) for longer texts.
    if (length_ > digits_.size()) __builtin_unreachable();
    return {digits_.data(), length_};
  }

 private:
  std::array<char, 11> digits_{};  // "-2147483648"
  std::size_t length_;
};

}  // namespace kilnmark
