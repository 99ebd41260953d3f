// The six archives of the shared test data and what each member holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/media/archive/rar_fixture.h"

struct KnownMember {
  const char* archive;
  const char* member;  // as stored
  uint32_t size;
  const char* sha256;
};

extern const std::vector<KnownMember> kKnownMembers;
extern const std::vector<std::string> kKnownArchives;

std::string TestArchivePath(const std::string& archive);
Bytes ReadTestArchive(const std::string& archive);
