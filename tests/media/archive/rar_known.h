// The six archives of the shared test data and what each member holds.
// Tests that use them start with TEEL_SKIP_WITHOUT_SHARED_TESTDATA().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/media/archive/rar_fixture.h"
#include "tests/support/shared_testdata.h"

struct KnownMember {
  const char* archive;
  const char* member;  // as stored
  uint32_t size;
  const char* sha256;
};

extern const std::vector<KnownMember> kKnownMembers;
extern const std::vector<std::string> kKnownArchives;

std::string TestArchivePath(const std::string& archive);
// Use as ASSERT_TRUE(ReadTestArchive(name, &bytes)): fails naming a missing file.
testing::AssertionResult ReadTestArchive(const std::string& archive, Bytes* out);
