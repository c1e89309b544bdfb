// The error classes: each raised error is caught as every one of its bases, reports its own
// class's id and description, holds one HostException part, and clones to its own class.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <gtest/gtest.h>
#include "addon/core/Errors.h"
#include "addon/core/VAArray.h"

namespace {

[[noreturn]] void RaiseIllegalIndex() {
  throw VAIllegalIndexException(nullptr, "VA::operator[]: wrong index", "VAArray.h", 332);
}
[[noreturn]] void RaiseOutOfMemory() {
  throw BMOutOfMemoryException(nullptr, "VA::Push: cannot allocate the needed memory!", "VAArray.h", 441);
}

// True when the error that `raise` throws reaches a handler for Base.
template <typename Base>
bool CaughtAs(void (*raise)()) {
  try {
    raise();
  } catch (const Base&) {
    return true;
  } catch (...) {
  }
  return false;
}

struct CatchCase {
  const char* handler;
  void (*raise)();
  bool (*caught)(void (*)());
  bool expected;
};

TEST(ErrorsTest, RaisedErrorsAreCaughtByEachOfTheirBases) {
  const CatchCase cases[] = {
      {"VAIllegalIndexException", RaiseIllegalIndex, CaughtAs<VAIllegalIndexException>, true},
      {"VAException", RaiseIllegalIndex, CaughtAs<VAException>, true},
      {"ContainerException", RaiseIllegalIndex, CaughtAs<ContainerException>, true},
      {"RootException", RaiseIllegalIndex, CaughtAs<RootException>, true},
      {"IllegalArgumentException", RaiseIllegalIndex, CaughtAs<IllegalArgumentException>, true},
      {"PreconditionException", RaiseIllegalIndex, CaughtAs<PreconditionException>, true},
      {"LogicErrorException", RaiseIllegalIndex, CaughtAs<LogicErrorException>, true},
      {"GeneralException", RaiseIllegalIndex, CaughtAs<GeneralException>, true},
      {"HostException", RaiseIllegalIndex, CaughtAs<HostException>, true},
      {"BMException (index error)", RaiseIllegalIndex, CaughtAs<BMException>, false},
      {"RunTimeErrorException (index error)", RaiseIllegalIndex, CaughtAs<RunTimeErrorException>, false},
      {"BMOutOfMemoryException", RaiseOutOfMemory, CaughtAs<BMOutOfMemoryException>, true},
      {"BMException", RaiseOutOfMemory, CaughtAs<BMException>, true},
      {"RootException", RaiseOutOfMemory, CaughtAs<RootException>, true},
      {"RunTimeErrorException", RaiseOutOfMemory, CaughtAs<RunTimeErrorException>, true},
      {"GeneralException", RaiseOutOfMemory, CaughtAs<GeneralException>, true},
      {"HostException", RaiseOutOfMemory, CaughtAs<HostException>, true},
      {"LogicErrorException (memory error)", RaiseOutOfMemory, CaughtAs<LogicErrorException>, false},
      {"ContainerException (memory error)", RaiseOutOfMemory, CaughtAs<ContainerException>, false},
  };
  for (const CatchCase& row : cases) {
    SCOPED_TRACE(row.handler);
    EXPECT_EQ(row.caught(row.raise), row.expected);
  }
}

// Each class, made as the most-derived one, reports its own id and description.
template <typename Error>
std::unique_ptr<HostException> Make() {
  return std::make_unique<Error>(nullptr, "message", "file.h", 7);
}

struct IdentityCase {
  const char* name;
  std::unique_ptr<HostException> (*make)();
  int32_t id;
  const char* description;
};

TEST(ErrorsTest, EachClassCarriesItsOwnIdAndDescription) {
  const IdentityCase cases[] = {
      {"LogicErrorException", Make<LogicErrorException>, -7003, "Logic error"},
      {"PreconditionException", Make<PreconditionException>, -50, "Precondition violation"},
      {"IllegalArgumentException", Make<IllegalArgumentException>, -50, "Illegal argument"},
      {"RunTimeErrorException", Make<RunTimeErrorException>, -7003, "Runtime error"},
      {"BMException", Make<BMException>, -7003, "Error in Korvenal memory manager."},
      {"BMOutOfMemoryException", Make<BMOutOfMemoryException>, -108, "Korvenal memory manager out of memory."},
      {"ContainerException", Make<ContainerException>, -7003, "Error in a Korvenal Container."},
      {"VAException", Make<VAException>, -7003, "Error in Korvenal Virtual Array."},
      {"VAIllegalIndexException", Make<VAIllegalIndexException>, -50, "Illegal index in Korvenal Virtual Array."},
  };
  for (const IdentityCase& row : cases) {
    SCOPED_TRACE(row.name);
    const std::unique_ptr<HostException> error = row.make();
    EXPECT_EQ(error->GetID(), row.id);
    EXPECT_STREQ(error->GetDescription(), row.description);
    EXPECT_STREQ(error->GetMessage(), "message");
    EXPECT_STREQ(error->GetFileName(), "file.h");
    EXPECT_EQ(error->GetLine(), 7u);
  }
}

TEST(ErrorsTest, ErrorWithTwoBasesHoldsOneHostExceptionPart) {
  const VAIllegalIndexException index(nullptr, "m", "f", 1);
  EXPECT_EQ(&static_cast<const HostException&>(static_cast<const VAException&>(index)),
            &static_cast<const HostException&>(static_cast<const IllegalArgumentException&>(index)));
  const BMOutOfMemoryException memory(nullptr, "m", "f", 1);
  EXPECT_EQ(&static_cast<const HostException&>(static_cast<const BMException&>(memory)),
            &static_cast<const HostException&>(static_cast<const RunTimeErrorException&>(memory)));
}

struct CloneCase {
  const char* name;
  void (*raise)();
};

TEST(ErrorsTest, CloneGivesTheSameClassAndFields) {
  const CloneCase cases[] = {{"VAIllegalIndexException", RaiseIllegalIndex},
                             {"BMOutOfMemoryException", RaiseOutOfMemory}};
  for (const CloneCase& row : cases) {
    SCOPED_TRACE(row.name);
    try {
      row.raise();
    } catch (const HostException& error) {
      const std::unique_ptr<HostException> clone(error.Clone());
      EXPECT_EQ(typeid(*clone), typeid(error));
      EXPECT_NE(clone.get(), &error);
      EXPECT_STREQ(clone->GetMessage(), error.GetMessage());
      EXPECT_STREQ(clone->GetFileName(), error.GetFileName());
      EXPECT_EQ(clone->GetLine(), error.GetLine());
      EXPECT_EQ(clone->GetID(), error.GetID());
      EXPECT_STREQ(clone->GetDescription(), error.GetDescription());
      EXPECT_EQ(clone->GetSource(), error.GetSource());
    }
  }
}

}  // namespace
