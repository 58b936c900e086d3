#pragma once
// A whole number's decimal digits, as std::to_string writes them, held in place or appended to a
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

// Appends the digits to a text (a string, the roll log's texts, a text written in pieces); the
// usual values, 0 to 99, digit by digit.
template <typename Text>
void AppendDecimal(Text& text, int value) {
  if (value >= 0 && value < 100) {
    if (value >= 10) text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
    return;
  }
  text += Decimal(value).View();
}

}  // namespace kilnmark
