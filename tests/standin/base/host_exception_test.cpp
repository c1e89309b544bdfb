// HostException: its fields, fixed-size texts cut and terminated, copies, and the two
// printed forms.
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <gtest/gtest.h>
#include "addon/host/HostException.h"

namespace {

// The virtual slots of the host's error classes, written here from their documented order
// alone: the add-on and the stand-in compile from one header, so a reordering there would
// pass unseen between them, but not against this layout.
class DocumentedSlots {
 public:
  virtual ~DocumentedSlots() = 0;
  virtual const char* Description() const = 0;
  virtual int32_t Id() const = 0;
  virtual const void* Source() const = 0;
  virtual const char* Message() const = 0;
  virtual const char* FileName() const = 0;
  virtual uint32_t Line() const = 0;
  virtual DocumentedSlots* Clone() const = 0;
  virtual void Print(char* text, uint32_t size) const = 0;
  virtual void Dump(char* text, uint32_t size) const = 0;
};
DocumentedSlots::~DocumentedSlots() = default;

struct SlotResults {
  std::string description;
  int32_t id;
  const void* source;
  std::string message;
  std::string fileName;
  uint32_t line;
  int32_t cloneId;
  std::string printed;
  std::string dumped;
};

// Calls every slot of `error` through the documented layout, as another module would. The
// object is not a DocumentedSlots, which is the point: the sanitizer's type check is off here.
__attribute__((no_sanitize("vptr"))) SlotResults CallThroughTheDocumentedSlots(HostException* error) {
  const auto* slots = reinterpret_cast<const DocumentedSlots*>(error);
  SlotResults results{slots->Description(), slots->Id(), slots->Source(), slots->Message(),
                      slots->FileName(),    slots->Line(), 0, "", ""};
  DocumentedSlots* clone = slots->Clone();
  results.cloneId = reinterpret_cast<HostException*>(clone)->GetID();
  delete clone;  // through the destructor's slot
  char printed[1024], dumped[1024];
  slots->Print(printed, sizeof printed);
  slots->Dump(dumped, sizeof dumped);
  results.printed = printed;
  results.dumped = dumped;
  delete reinterpret_cast<DocumentedSlots*>(error);
  return results;
}

TEST(HostExceptionTest, VirtualSlotsAreInTheDocumentedOrder) {
  const int source = 0;
  const HostException expected(&source, "message", "file.cpp", 42, -108, "description");
  char printed[1024], dumped[1024];
  expected.Print(printed, sizeof printed);
  expected.Dump(dumped, sizeof dumped);
  const SlotResults results =
      CallThroughTheDocumentedSlots(new HostException(&source, "message", "file.cpp", 42, -108, "description"));
  EXPECT_EQ(results.description, "description");
  EXPECT_EQ(results.id, -108);
  EXPECT_EQ(results.source, &source);
  EXPECT_EQ(results.message, "message");
  EXPECT_EQ(results.fileName, "file.cpp");
  EXPECT_EQ(results.line, 42u);
  EXPECT_EQ(results.cloneId, -108);
  EXPECT_EQ(results.printed, printed);
  EXPECT_EQ(results.dumped, dumped);
  EXPECT_NE(results.printed, results.dumped);
}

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

TEST(HostExceptionTest, PrintAndDumpAreCutToTheBufferAndTerminated) {
  const HostException error(nullptr, "message", "file.cpp", 42, -108, "description");
  char text[8];
  std::memset(text, 'x', sizeof text);
  error.Print(text, 6);
  EXPECT_STREQ(text, "Error");
  EXPECT_EQ(text[6], 'x') << "nothing written past the size given";
  error.Dump(text, 5);
  EXPECT_STREQ(text, "desc");
}

TEST(HostExceptionTest, PrintWritesOneLineAndDumpEveryField) {
  const HostException error(nullptr, "VA::Delete: wrong index", "VAArray.h", 530, -50,
                            "Illegal index in Korvenal Virtual Array.");
  char printed[1024];
  error.Print(printed, sizeof printed);
  const std::string line = printed;
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  for (const char* part : {"-50", "Illegal index in Korvenal Virtual Array.", "VA::Delete: wrong index",
                           "VAArray.h", "530"}) {
    EXPECT_NE(line.find(part), std::string::npos) << part;
  }
  char dumped[1024];
  error.Dump(dumped, sizeof dumped);
  for (const char* part : {"description: Illegal index", "id: -50", "source: 0x00000000",
                           "message: VA::Delete", "file: VAArray.h", "line: 530"}) {
    EXPECT_NE(std::string(dumped).find(part), std::string::npos) << part;
  }
}

}  // namespace
