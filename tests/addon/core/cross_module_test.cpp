// An error raised in another module reaches this one's handlers, as the add-on's errors
// reach the host's.
#include <gtest/gtest.h>
#include "addon/core/Errors.h"
#include "tests/addon/core/CoreThrower.h"

namespace {

TEST(CrossModuleTest, ErrorFromAnotherModuleIsCaughtAsHostException) {
  try {
    ThrowFromOtherModule(0);
    FAIL() << "nothing was raised";
  } catch (const HostException& error) {
    EXPECT_EQ(error.GetID(), -50);
    EXPECT_STREQ(error.GetDescription(), "Illegal index in Korvenal Virtual Array.");
    EXPECT_STREQ(error.GetMessage(), "VA::operator[]: wrong index");
    EXPECT_STREQ(error.GetFileName(), "VAArray.h");
    EXPECT_EQ(error.GetLine(), 332u);
  }
}

TEST(CrossModuleTest, ErrorFromAnotherModuleIsCaughtAsItsOwnClass) {
  EXPECT_THROW(ThrowFromOtherModule(1), VAIllegalIndexException);
  EXPECT_THROW(ThrowFromOtherModule(1), IllegalArgumentException);
}

}  // namespace
