// Windows itself takes the module's bitmap and icon: loaded as images from the DLL, they come
// out in the documented sizes. Windows build only.
#include <gtest/gtest.h>
#include "addon/host/Win32.h"
#include "LoadedModule.h"

namespace {

HMODULE Module() { return static_cast<HMODULE>(TintaroInstance()); }

TEST(WindowsImagesTest, BitmapLoadsAsSixteenBySixteen) {
  ASSERT_NE(Module(), nullptr);
  const HBITMAP bitmap = LoadBitmapA(Module(), MAKEINTRESOURCEA(32500));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 16);
  DeleteObject(bitmap);
}

TEST(WindowsImagesTest, IconGroupNamesAnImageAndLoadsAtThirtyTwoPixels) {
  ASSERT_NE(Module(), nullptr);
  const HRSRC group = FindResourceExA(Module(), RT_GROUP_ICON, MAKEINTRESOURCEA(1),
                                      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  ASSERT_NE(group, nullptr);
  auto* directory = static_cast<PBYTE>(LockResource(LoadResource(Module(), group)));
  ASSERT_NE(directory, nullptr);
  const int imageId = LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR);
  EXPECT_NE(FindResourceExA(Module(), RT_ICON, MAKEINTRESOURCEA(imageId),
                            MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
            nullptr);
  const HICON icon = static_cast<HICON>(LoadImageA(Module(), MAKEINTRESOURCEA(1), IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP colour{};
  ASSERT_NE(info.hbmColor, nullptr);
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  EXPECT_EQ(colour.bmWidth, 32);
  EXPECT_EQ(colour.bmHeight, 32);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
}

}  // namespace
