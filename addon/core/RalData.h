// One RAL colour as the reader produces it and every other part reads it.
#pragma once
#include <cstddef>
#include <cstdint>

struct RalData {
  static constexpr int kNameSize = 32;  // a NUL-terminated name of at most 31 characters
  int32_t r;
  int32_t g;
  int32_t b;
  char name[kNameSize];
};

static_assert(sizeof(RalData) == 44, "RalData is copied whole as 44 bytes");
static_assert(offsetof(RalData, r) == 0 && offsetof(RalData, g) == 4 && offsetof(RalData, b) == 8);
static_assert(offsetof(RalData, name) == 12);
