// Every host entry the add-on uses, called through its wrapper: HostContext first (all but
// entry 10), the wrapper's own arguments after it in their order, the entry's result back
// unchanged, and no call at all when the entry is null.
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <vector>
#include "addon/state/HostEntries.h"
#include "addon/state/ModuleState.h"

namespace {

// What the last entry called received; every argument as a 32-bit word.
struct Received {
  int entry = 0;
  std::vector<uintptr_t> words;
};
Received received;

// A result no wrapper makes of its own: the high bit set, the entry's number below it.
HostResult ResultOf(int entry) { return static_cast<HostResult>(0x80ED0000u | static_cast<uint32_t>(entry)); }

template <typename T>
uintptr_t Word(T* pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}
uintptr_t Word(int32_t value) { return static_cast<uintptr_t>(value); }

template <typename... Args>
HostResult Note(int entry, Args... args) {
  received.entry = entry;
  received.words = {Word(args)...};
  return ResultOf(entry);
}

HostResult RegisterMenu(const MenuRegistration* r) { return Note(kEntryRegisterMenu, r); }
HostResult InstallMenuHandler(HostContext c, int16_t list, HostMenuHandler h) {
  return Note(kEntryInstallMenuHandler, c, list, h);
}
HostResult Environment(HostContext c, int32_t request, const void* value, void* result) {
  return Note(kEntryEnvironment, c, request, value, result);
}
HostResult Count(HostContext c, int32_t type, int16_t* count) {
  return Note(kEntryAttributeCount, c, type, count);
}
HostResult Get(HostContext c, AttributeRecord* r) { return Note(kEntryAttributeGet, c, r); }
HostResult Create(HostContext c, AttributeRecord* r, int32_t reserved) {
  return Note(kEntryAttributeCreate, c, r, reserved);
}
HostResult Modify(HostContext c, AttributeRecord* r, int32_t reserved) {
  return Note(kEntryAttributeModify, c, r, reserved);
}
HostResult Search(HostContext c, AttributeRecord* r) { return Note(kEntryAttributeSearch, c, r); }

HostResult Handler(const void*) { return 0; }

void OfferEveryStub(HostFunctionTable* table) {
  SetHostEntry<kEntryRegisterMenu>(table, &RegisterMenu);
  SetHostEntry<kEntryInstallMenuHandler>(table, &InstallMenuHandler);
  SetHostEntry<kEntryEnvironment>(table, &Environment);
  SetHostEntry<kEntryAttributeCount>(table, &Count);
  SetHostEntry<kEntryAttributeGet>(table, &Get);
  SetHostEntry<kEntryAttributeCreate>(table, &Create);
  SetHostEntry<kEntryAttributeModify>(table, &Modify);
  SetHostEntry<kEntryAttributeSearch>(table, &Search);
}

class HostEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Module().tableCopy = HostFunctionTable{};
    Module().hostContext = context_;
  }
  void TearDown() override {
    Module().tableCopy = HostFunctionTable{};
    Module().hostContext = nullptr;
  }

  int tag_ = 0;
  const HostContext context_ = reinterpret_cast<HostContext>(&tag_);
};

TEST_F(HostEntriesTest, EachWrapperPassesContextAndArgumentsAndReturnsTheEntrysResult) {
  MenuRegistration registration{};
  AttributeRecord record{};
  int16_t count = 0;
  int32_t value = 11;
  int32_t result = 0;
  const uintptr_t context = Word(context_);
  struct Row {
    int entry;
    std::function<HostResult()> call;
    std::vector<uintptr_t> words;
  };
  const Row rows[] = {
      {kEntryRegisterMenu, [&] { return HostRegisterMenu(&registration); }, {Word(&registration)}},
      {kEntryInstallMenuHandler, [&] { return HostInstallMenuHandler(32500, &Handler); },
       {context, 32500, Word(&Handler)}},
      {kEntryEnvironment, [&] { return HostEnvironment(0x53464C44, &value, &result); },
       {context, 0x53464C44, Word(&value), Word(&result)}},
      {kEntryAttributeCount, [&] { return HostAttributeCount(4, &count); }, {context, 4, Word(&count)}},
      {kEntryAttributeGet, [&] { return HostAttributeGet(&record); }, {context, Word(&record)}},
      {kEntryAttributeCreate, [&] { return HostAttributeCreate(&record, 0); }, {context, Word(&record), 0}},
      {kEntryAttributeModify, [&] { return HostAttributeModify(&record, 0); }, {context, Word(&record), 0}},
      {kEntryAttributeSearch, [&] { return HostAttributeSearch(&record); }, {context, Word(&record)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    received = Received{};
    Module().tableCopy = HostFunctionTable{};
    EXPECT_EQ(row.call(), ErrHostFunctionMissing);
    EXPECT_EQ(received.entry, 0) << "a null entry was called";

    // Every entry offered, so that a wrapper reading the wrong one is seen.
    OfferEveryStub(&Module().tableCopy);
    EXPECT_EQ(row.call(), ResultOf(row.entry));
    EXPECT_EQ(received.entry, row.entry);
    EXPECT_EQ(received.words, row.words);
  }
}

}  // namespace
