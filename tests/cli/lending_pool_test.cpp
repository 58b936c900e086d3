#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "lending_pool.h"

namespace kilnmark {
namespace {

// This thread and a job each use a thing of their own and give it back, the job last: each is
// lent its own again. A thread with none of its own free takes the one given back last, and
// a thing may be given back for the thread that used it, as the batch's writer gives back a
// buffer a job wrote.
TEST(LendingPool, LendsEachThreadTheOneLastUsedThere) {
  int made = 0;
  LendingPool<int> pool([&made] { return ++made; });
  const int mine = pool.Lend();
  std::promise<int> jobLent;
  std::future<int> lentToJob = jobLent.get_future();
  std::promise<void> mineGivenBack;
  std::promise<std::thread::id> jobGaveBack;
  std::promise<void> mineLentAgain;
  std::future<int> lentToJobAgain = std::async(std::launch::async, [&] {
    const int lent = pool.Lend();
    jobLent.set_value(lent);
    mineGivenBack.get_future().wait();
    pool.GiveBack(lent);
    jobGaveBack.set_value(std::this_thread::get_id());
    mineLentAgain.get_future().wait();
    return pool.Lend();
  });
  const int its = lentToJob.get();
  pool.GiveBack(mine);
  mineGivenBack.set_value();
  const std::thread::id job = jobGaveBack.get_future().get();
  EXPECT_EQ(pool.Lend(), mine);
  mineLentAgain.set_value();
  EXPECT_EQ(lentToJobAgain.get(), its);

  pool.GiveBack(mine, job);
  pool.GiveBack(its, job);
  EXPECT_EQ(pool.Lend(), its);
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace kilnmark
