#pragma once
// Things costly to set up, lent to one job at a time and given back for the next: a batch sets up
// no more of them than it uses at once, and what they hold (memory sized once, a state built
// once) is used again instead of being freed and made anew.
//
// A thing goes back to the thread it was last used on where it can: its memory is still in that
// core's cache, where on another core every line of it would first have to be fetched.

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kilnmark {

template <typename T>
class LendingPool {
 public:
  // `make` sets up a new one when none is free.
  explicit LendingPool(std::function<T()> make) : make_(std::move(make)) {}

  // The one last used on this thread when it is free; the one given back last otherwise.
  T Lend() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        auto chosen = free_.end() - 1;
        for (auto at = free_.rbegin(); at != free_.rend(); ++at) {
          if (at->usedOn == std::this_thread::get_id()) {
            chosen = std::next(at).base();
            break;
          }
        }
        T item = std::move(chosen->item);
        free_.erase(chosen);
        return item;
      }
    }
    return make_();
  }

  // `usedOn`: the thread that last used it, which may not be the one giving it back.
  void GiveBack(T item, std::thread::id usedOn = std::this_thread::get_id()) {
    const std::lock_guard lock(mutex_);
    free_.push_back({std::move(item), usedOn});
  }

 private:
  struct Free {
    T item;
    std::thread::id usedOn;
  };
  std::function<T()> make_;
  std::mutex mutex_;
  std::vector<Free> free_;
};

}  // namespace kilnmark
