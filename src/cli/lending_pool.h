#pragma once
// Things costly to set up, lent to one job at a time and given back for the next: a batch sets up
// no more of them than it uses at once, and what they hold (memory sized once, a state built
// once) is used again instead of being freed and made anew.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace kilnmark {

template <typename T>
class LendingPool {
 public:
  // `make` sets up a new one when none is free.
  explicit LendingPool(std::function<T()> make) : make_(std::move(make)) {}

  T Lend() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        T item = std::move(free_.back());
        free_.pop_back();
        return item;
      }
    }
    return make_();
  }

  void GiveBack(T item) {
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(item));
  }

 private:
  std::function<T()> make_;
  std::mutex mutex_;
  std::vector<T> free_;
};

}  // namespace kilnmark
