// The Windows drawing calls as the toolkit's cells see them (the real GDI on Windows, the
// stand-in on Linux): the sunken edge pixel by pixel with its corners, FillRect's exclusive
// and clipped rectangle, brushes, and GetModuleFileNameA's truncation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addon/host/Win32.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/CellCanvas.h"

namespace {

struct EdgePixel {
  int32_t x, y;
  int colour;  // system colour index, or -1 for the untouched background
};

TEST(Win32Test, SunkenEdgePaintsTheClassicColoursWithWindowsCorners) {
  standin::CellCanvas canvas(52, 20);
  RECT rect{11, 2, 41, 18};
  ASSERT_TRUE(DrawEdge(canvas.dc(), &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
  EXPECT_EQ(rect.left, 13);
  EXPECT_EQ(rect.top, 4);
  EXPECT_EQ(rect.right, 39);
  EXPECT_EQ(rect.bottom, 16);
  const EdgePixel pixels[] = {
      // outer ring: top and left shadow, bottom and right highlight, which own both mixed corners
      {11, 2, COLOR_BTNSHADOW}, {25, 2, COLOR_BTNSHADOW}, {11, 10, COLOR_BTNSHADOW},
      {40, 2, COLOR_BTNHIGHLIGHT}, {11, 17, COLOR_BTNHIGHLIGHT}, {40, 17, COLOR_BTNHIGHLIGHT},
      {25, 17, COLOR_BTNHIGHLIGHT}, {40, 10, COLOR_BTNHIGHLIGHT},
      // inner ring likewise
      {12, 3, COLOR_3DDKSHADOW}, {25, 3, COLOR_3DDKSHADOW}, {12, 10, COLOR_3DDKSHADOW},
      {39, 3, COLOR_3DLIGHT}, {12, 16, COLOR_3DLIGHT}, {39, 16, COLOR_3DLIGHT},
      {25, 16, COLOR_3DLIGHT}, {39, 10, COLOR_3DLIGHT},
      // outside the frame and inside it
      {10, 10, -1}, {41, 10, -1}, {25, 1, -1}, {25, 18, -1}, {13, 4, -1}, {38, 15, -1},
  };
  for (const EdgePixel& pixel : pixels) {
    SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
    const COLORREF expected = pixel.colour < 0 ? GetSysColor(COLOR_WINDOW) : GetSysColor(pixel.colour);
    EXPECT_EQ(canvas.Pixel(pixel.x, pixel.y), expected);
  }
}

// A canvas showing only part of the rectangle, as the one-pixel cell in which a host reads
// back a swatch's centre, gets the edge's pixels that fall in it and no others, wherever it
// lies: inside the frame, across it or outside.
TEST(Win32Test, AnEdgeSeenThroughASmallCanvasIsTheSameEdge) {
  constexpr int32_t kWidth = 52, kHeight = 20;
  const RECT frame{11, 2, 41, 18};
  standin::CellCanvas whole(kWidth, kHeight);
  RECT adjusted = frame;
  ASSERT_TRUE(DrawEdge(whole.dc(), &adjusted, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
  for (const int32_t size : {1, 3}) {
    for (int32_t y = 0; y + size <= kHeight; ++y) {
      for (int32_t x = 0; x + size <= kWidth; ++x) {
        standin::CellCanvas part(size, size, -x, -y);
        RECT rect = frame;
        ASSERT_TRUE(DrawEdge(part.dc(), &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
        ASSERT_EQ(std::memcmp(&rect, &adjusted, sizeof rect), 0);
        for (int32_t dy = 0; dy < size; ++dy) {
          for (int32_t dx = 0; dx < size; ++dx)
            ASSERT_EQ(part.Pixel(x + dx, y + dy), whole.Pixel(x + dx, y + dy))
                << "canvas of " << size << " at " << x << "," << y << ", pixel " << x + dx << "," << y + dy;
        }
      }
    }
  }
}

TEST(Win32Test, FillRectPaintsRightAndBottomExclusiveAndClipsToTheCanvas) {
  standin::CellCanvas canvas(10, 10, 2, 2);  // logical -2..7
  const COLORREF colour = RGB(0, 255, 44);
  HBRUSH brush = CreateSolidBrush(colour);
  ASSERT_NE(brush, nullptr);
  const RECT rect{-5, -5, 3, 3};
  EXPECT_NE(FillRect(canvas.dc(), &rect, brush), 0);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(canvas.Pixel(-2, -2), colour);
  EXPECT_EQ(canvas.Pixel(2, 2), colour);
  EXPECT_EQ(canvas.Pixel(3, 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(canvas.Pixel(2, 3), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(canvas.Pixel(-3, 0), CLR_INVALID);
}

#if !defined(_WIN32)
TEST(Win32Test, BrushesAreCountedUntilDeletedOnce) {
  const int32_t before = standin::LiveCount("brush");
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(standin::LiveCount("brush"), before + 1);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(standin::LiveCount("brush"), before);
}

// A Linux module instance is an address inside the module: here one in the host base library.
TEST(Win32Test, ModuleFileNameOfAnAddressIsTheFileHoldingIt) {
  char path[1024];
  const DWORD length = GetModuleFileNameA(
      reinterpret_cast<HMODULE>(reinterpret_cast<uintptr_t>(&standin::LiveCount)), path, sizeof path);
  ASSERT_GT(length, 0u);
  const std::string name(path, length);
  EXPECT_EQ(name.substr(name.rfind('/') + 1), "hostbase.so");
}

TEST(Win32Test, ABrushCanBeMadeToFail) {
  standin::ResetFaults();
  standin::FailNth(standin::FaultOperation::kBrush, 1);
  EXPECT_EQ(CreateSolidBrush(RGB(1, 2, 3)), nullptr);
  standin::ResetFaults();
}
#endif

TEST(Win32Test, ModuleFileNameIsTerminatedAndCutToTheGivenSize) {
  char full[1024];
  const DWORD length = GetModuleFileNameA(nullptr, full, sizeof full);
  ASSERT_GT(length, 4u);
  EXPECT_EQ(std::strlen(full), length);
  char cut[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(GetModuleFileNameA(nullptr, cut, sizeof cut), sizeof cut);
  EXPECT_EQ(std::string(cut, 3), std::string(full, 3));
#if !defined(_WIN32)
  // Windows since Vista terminates the cut path; Wine, like XP, leaves it unterminated.
  EXPECT_EQ(cut[3], '\0');
#endif
}

}  // namespace
