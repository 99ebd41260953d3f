// The schema as numbered migrations, one list per engine. A database records
// the last one applied in schema_version; a new step is appended, never
// edited once released.
#pragma once

#include <span>

namespace server {

struct Migration {
  int version;
  const char* sql;  // one or more statements
};

std::span<const Migration> SqliteMigrations();
std::span<const Migration> PostgresMigrations();

}  // namespace server
