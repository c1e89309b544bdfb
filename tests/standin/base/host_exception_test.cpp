// HostException: its fields, fixed-size texts cut and terminated, copies, and the two
// printed forms.
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <gtest/gtest.h>
#include "addon/host/HostException.h"

namespace {

TEST(HostExceptionTest, KeepsEveryField) {
  const int source = 0;
  const HostException error(&source, "message", "file.cpp", 42, -108, "description");
  EXPECT_EQ(error.GetSource(), &source);
  EXPECT_STREQ(error.GetMessage(), "message");
  EXPECT_STREQ(error.GetFileName(), "file.cpp");
  EXPECT_EQ(error.GetLine(), 42u);
  EXPECT_EQ(error.GetID(), -108);
  EXPECT_STREQ(error.GetDescription(), "description");
}

TEST(HostExceptionTest, LongTextsAreCutAndMissingTextsAreEmpty) {
  const std::string long_text(1000, 'm');
  const HostException error(nullptr, long_text.c_str(), nullptr, 1, 0, long_text.c_str());
  const std::string kept(HostException::kTextSize - 1, 'm');
  EXPECT_EQ(error.GetMessage(), kept);
  EXPECT_EQ(error.GetDescription(), kept);
  EXPECT_STREQ(error.GetFileName(), "");
}

TEST(HostExceptionTest, CopyAndCloneCarryEveryField) {
  const HostException error(nullptr, "m", "f", 3, -50, "d");
  const HostException copy(error);
  const std::unique_ptr<HostException> clone(error.Clone());
  const HostException* const copies[] = {&copy, clone.get()};
  for (const HostException* other : copies) {
    EXPECT_STREQ(other->GetMessage(), "m");
    EXPECT_STREQ(other->GetFileName(), "f");
    EXPECT_EQ(other->GetLine(), 3u);
    EXPECT_EQ(other->GetID(), -50);
    EXPECT_STREQ(other->GetDescription(), "d");
  }
  EXPECT_EQ(typeid(*clone), typeid(HostException));
}

TEST(HostExceptionTest, PrintWritesOneLineAndDumpEveryField) {
  const HostException error(nullptr, "VA::Delete: wrong index", "VAArray.h", 530, -50,
                            "Illegal index in Korvenal Virtual Array.");
  std::ostringstream printed;
  error.Print(printed);
  const std::string line = printed.str();
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  for (const char* part : {"-50", "Illegal index in Korvenal Virtual Array.", "VA::Delete: wrong index",
                           "VAArray.h", "530"}) {
    EXPECT_NE(line.find(part), std::string::npos) << part;
  }
  std::ostringstream dumped;
  error.Dump(dumped);
  for (const char* part : {"description: Illegal index", "id: -50", "source:", "message: VA::Delete",
                           "file: VAArray.h", "line: 530"}) {
    EXPECT_NE(dumped.str().find(part), std::string::npos) << part;
  }
}

}  // namespace
