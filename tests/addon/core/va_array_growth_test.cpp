// The list's block grows geometrically: n appends cost O(log n) allocations, counted through
// the stand-in's fault-injection asks rather than timed.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include "addon/core/VAArray.h"
#include "tests/addon/core/ListFixture.h"

namespace {

using VAArrayGrowthTest = ListTest;

TEST_F(VAArrayGrowthTest, AppendsCostLogarithmicallyManyAllocations) {
  for (const uint32_t n : {100u, 5000u, 100000u}) {
    SCOPED_TRACE(n);
    standin::ResetFaults();
    {
      VAArray<int32_t> list(1);
      for (uint32_t i = 1; i <= n; ++i) ASSERT_EQ(list.Push(static_cast<int32_t>(i)), static_cast<int32_t>(i));
      for (uint32_t i = 1; i <= n; i += n / 10) ASSERT_EQ(*list[i], static_cast<int32_t>(i));
      ASSERT_EQ(*list[n], static_cast<int32_t>(n));
    }
    EXPECT_EQ(standin::Calls(standin::FaultOperation::kAppend), static_cast<int32_t>(n)) << "one ask per append";
    const double bound = std::log2(static_cast<double>(n)) + 3;
    EXPECT_LE(standin::Calls(standin::FaultOperation::kAllocation), bound) << "allocations for " << n << " appends";
  }
}

}  // namespace
