#include <gtest/gtest.h>
#include "core/RalData.h"
#include "host/HostRecords.h"
TEST(Smoke, Sizes) { EXPECT_EQ(sizeof(RalData), 44u); }
