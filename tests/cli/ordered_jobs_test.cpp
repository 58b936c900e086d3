#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "ordered_jobs.h"

namespace kilnmark {
namespace {

// What the pieces saw: how far ahead of the taking the making got, and the highest number made.
struct Watch {
  std::atomic<long> started{0};
  std::atomic<long> taken{0};
  std::atomic<long> mostAhead{0};
  std::atomic<long> highestMade{-1};

  std::size_t Make(std::size_t number) {
    const long ahead = ++started - taken;
    for (long most = mostAhead; ahead > most && !mostAhead.compare_exchange_weak(most, ahead);) {
    }
    for (long high = highestMade;
         static_cast<long>(number) > high && !highestMade.compare_exchange_weak(high, number);) {
    }
    return number;
  }
};

// One job makes its pieces on the taking thread, more on threads of their own: both are run.
constexpr std::size_t JobCounts[] = {1, 8};

TEST(MakeInOrder, TakesEveryPieceInOrderWithFewMadeAhead) {
  for (const std::size_t jobs : JobCounts) {
    SCOPED_TRACE(jobs);
    Watch watch;
    std::vector<std::size_t> taken;
    MakeInOrder<std::size_t>(
        500, jobs, 4, [&](std::size_t number) { return watch.Make(number); },
        [&](std::size_t& piece) {
          taken.push_back(piece);
          ++watch.taken;
          return true;
        });
    ASSERT_EQ(taken.size(), 500u);
    for (std::size_t number = 0; number < taken.size(); ++number) ASSERT_EQ(taken[number], number);
    // A piece's place is freed just before the taker counts it, so one more may have started.
    EXPECT_LE(watch.mostAhead, 4 + 1);
  }
}

TEST(MakeInOrder, StopsStartingPiecesOnceTheTakerSaysSo) {
  for (const std::size_t jobs : JobCounts) {
    SCOPED_TRACE(jobs);
    Watch watch;
    std::size_t takes = 0;
    MakeInOrder<std::size_t>(
        500, jobs, 4, [&](std::size_t number) { return watch.Make(number); },
        [&](std::size_t& piece) {
          ++takes;
          return piece < 20;
        });
    EXPECT_EQ(takes, 21u);
    EXPECT_LT(watch.highestMade, 21 + 4);
  }
}

// The failed piece's turn comes after the pieces before it were taken; the ones after are not.
TEST(MakeInOrder, AnExceptionFromAPieceIsThrownInItsTurn) {
  for (const std::size_t jobs : JobCounts) {
    SCOPED_TRACE(jobs);
    std::vector<std::size_t> taken;
    auto run = [&] {
      MakeInOrder<std::size_t>(
          100, jobs, 4,
          [](std::size_t number) {
            if (number == 7) throw std::runtime_error("piece 7");
            return number;
          },
          [&](std::size_t& piece) {
            taken.push_back(piece);
            return true;
          });
    };
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
  }
}

}  // namespace
}  // namespace kilnmark
