#pragma once
// Work split into numbered pieces, made on several threads and handed on in order of their
// numbers, with a bounded number of pieces made ahead, so that a batch of any size runs in
// bounded memory on every core and still writes in order.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kilnmark {

namespace ordered_jobs_detail {

template <typename Piece>
class OrderedJobs {
 public:
  OrderedJobs(std::size_t count, std::size_t window, const std::function<Piece(std::size_t)>& make)
      : count_(count), window_(window), make_(make), slots_(window) {}
  OrderedJobs(const OrderedJobs&) = delete;
  OrderedJobs& operator=(const OrderedJobs&) = delete;

  ~OrderedJobs() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    slotFreed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // The calling thread is one of the jobs: between takes it makes pieces too.
  void Run(std::size_t jobs, const std::function<bool(Piece&)>& take) {
    jobs_ = jobs;
    for (std::size_t job = 1; job < jobs; ++job) threads_.emplace_back([this] { Work(); });
    for (std::size_t number = 0; number < count_; ++number) {
      Slot slot = Next(number);
      if (slot.error) std::rethrow_exception(slot.error);
      if (!take(*slot.piece)) return;
    }
  }

 private:
  struct Slot {
    std::optional<Piece> piece;
    std::exception_ptr error;
    bool made = false;
  };

  // The piece with this number, once it is made; its place in the window is then free. While it
  // is being made, this thread makes the next piece to start rather than wait (a thread that only
  // took would take a core from the jobs whenever it woke), but only while the window leaves the
  // other jobs a piece each to start meanwhile: they would stand still until it took again.
  Slot Next(std::size_t number) {
    Slot slot;
    {
      std::unique_lock lock(mutex_);
      Slot& waited = slots_[number % window_];
      while (!waited.made) {
        if (next_ < count_ && next_ + jobs_ <= taken_ + window_) {
          const std::size_t mine = next_++;
          lock.unlock();
          Slot made = Make(mine);
          lock.lock();
          slots_[mine % window_] = std::move(made);
        } else {
          pieceMade_.wait(lock);
        }
      }
      slot = std::move(waited);
      waited = Slot{};
      taken_ = number + 1;
    }
    // One place in the window came free, so one job may start one more piece; waking them all
    // would have every job but one contend for the lock and sleep again.
    slotFreed_.notify_one();
    return slot;
  }

  void Work() {
    for (;;) {
      std::size_t number = 0;
      {
        std::unique_lock lock(mutex_);
        slotFreed_.wait(lock, [&] { return stopped_ || next_ == count_ || next_ < taken_ + window_; });
        if (stopped_ || next_ == count_) return;
        number = next_++;
      }
      Slot slot = Make(number);
      {
        const std::lock_guard lock(mutex_);
        slots_[number % window_] = std::move(slot);
      }
      pieceMade_.notify_one();  // only the taking thread waits for a made piece
    }
  }

  Slot Make(std::size_t number) {
    Slot slot;
    try {
      slot.piece.emplace(make_(number));
    } catch (...) {
      slot.error = std::current_exception();
    }
    slot.made = true;
    return slot;
  }

  const std::size_t count_;
  const std::size_t window_;
  const std::function<Piece(std::size_t)>& make_;
  std::mutex mutex_;
  std::condition_variable pieceMade_;
  std::condition_variable slotFreed_;
  std::vector<Slot> slots_;  // piece n waits in slot n % window until it is taken
  std::size_t jobs_ = 1;  // the threads that make pieces, this one included
  std::size_t next_ = 0;  // the number of the next piece to start
  std::size_t taken_ = 0;  // how many pieces have been taken
  bool stopped_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace ordered_jobs_detail

// Calls make(0) .. make(count - 1) on up to `jobs` threads and hands each result to `take`, in
// order of the numbers, on the calling thread. A piece is started only while fewer than `window`
// pieces are started and not yet taken. When `take` returns false no further piece is started
// and the ones still being made are dropped. An exception thrown by `make` is thrown here when
// its piece's turn comes, as one thrown by `take` is; every thread has ended before either leaves.
// The calling thread is one of the jobs; one job alone makes its pieces there in turn.
template <typename Piece>
void MakeInOrder(std::size_t count, std::size_t jobs, std::size_t window, const std::function<Piece(std::size_t)>& make,
                 const std::function<bool(Piece&)>& take) {
  if (count == 0) return;
  window = std::max<std::size_t>(window, 1);
  jobs = std::clamp<std::size_t>(jobs, 1, std::min(count, window));
  if (jobs == 1) {
    for (std::size_t number = 0; number < count; ++number) {
      Piece piece = make(number);
      if (!take(piece)) return;
    }
    return;
  }
  ordered_jobs_detail::OrderedJobs<Piece> pieces(count, window, make);
  pieces.Run(jobs, take);
}

}  // namespace kilnmark
