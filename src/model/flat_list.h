#pragma once
// A list of plain values (trivially copyable) kept in room that only grows: cleared and filled
// again, it allocates nothing once it has grown, and an append is inline, a test and a store.
// For characters it is a text appended to piece by piece, a few bytes at a time, each piece
// copied without a call.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kilnmark {

// The first and the last Word of `count` bytes, from one to two Words.
template <typename Word>
void CopyEnds(char* to, const char* from, std::size_t count) {
  Word first{};
  Word last{};
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + count - sizeof(Word), sizeof(Word));
  std::memcpy(to, &first, sizeof(Word));
  std::memcpy(to + count - sizeof(Word), &last, sizeof(Word));
}

// Copies a few bytes, as a name or a table's text is, without a call: two overlapping moves
// where they fit, four up to 64 bytes.
inline char* CopyShort(char* to, const char* from, std::size_t count) {
  struct Sixteen {
    std::array<char, 16> bytes;
  };
  if (count > 16) {
    if (count <= 32) {
      CopyEnds<Sixteen>(to, from, count);
    } else if (count <= 64) {
      CopyEnds<Sixteen>(to, from, 32);
      CopyEnds<Sixteen>(to + count - 32, from + count - 32, 32);
    } else {
      std::memcpy(to, from, count);
    }
  } else if (count >= 8) {
    CopyEnds<std::uint64_t>(to, from, count);
  } else if (count >= 4) {
    CopyEnds<std::uint32_t>(to, from, count);
  } else {
    for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
  }
  return to + count;
}

template <typename T>
class FlatList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  FlatList() = default;
  FlatList(const FlatList&) = default;
  FlatList& operator=(const FlatList&) = default;
  // A list moved from is left empty, without room.
  FlatList(FlatList&& other) noexcept : room_(std::move(other.room_)), size_(other.size_), roomSize_(other.roomSize_) {
    other.Forget();
  }
  FlatList& operator=(FlatList&& other) noexcept {
    if (this == &other) return *this;
    room_ = std::move(other.room_);
    size_ = other.size_;
    roomSize_ = other.roomSize_;
    other.Forget();
    return *this;
  }
  ~FlatList() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return room_.data(); }
  const T* begin() const { return room_.data(); }
  const T* end() const { return room_.data() + size_; }
  const T& operator[](std::size_t index) const { return room_[index]; }
  T& operator[](std::size_t index) { return room_[index]; }
  T& back() { return room_[size_ - 1]; }

  void clear() { size_ = 0; }
  // Cuts the list back to `size`, which is no more than it holds.
  void resize(std::size_t size) { size_ = std::min(size, size_); }

  [[gnu::always_inline]] void push_back(const T& value) {
    if (size_ == roomSize_) Grow(1);
    room_[size_++] = value;
  }
  void append(std::span<const T> values) {
    if (roomSize_ - size_ < values.size()) Grow(values.size());
    std::copy(values.begin(), values.end(), room_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += values.size();
  }

  // A text's pieces.
  [[gnu::always_inline]] FlatList& operator+=(std::string_view text) requires std::is_same_v<T, char> {
    if (roomSize_ - size_ < text.size()) Grow(text.size());
    CopyShort(room_.data() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  [[gnu::always_inline]] FlatList& operator+=(char c) requires std::is_same_v<T, char> {
    push_back(c);
    return *this;
  }
  std::string_view view() const requires std::is_same_v<T, char> { return {room_.data(), size_}; }

 private:
  void Forget() noexcept {
    room_.clear();
    room_.shrink_to_fit();
    size_ = 0;
    roomSize_ = 0;
  }
  [[gnu::noinline]] void Grow(std::size_t count) {
    room_.resize(std::max(2 * room_.size(), size_ + std::max<std::size_t>(count, 64)));
    roomSize_ = room_.size();
  }

  std::vector<T> room_;  // all of it in use as room; the list is its first `size_`
  std::size_t size_ = 0;
  std::size_t roomSize_ = 0;  // room_.size(), kept to spare a division for every append
};

}  // namespace kilnmark
