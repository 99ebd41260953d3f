// SHA-256 as lowercase hex, to compare extracted members with the digests
// the test data lists.
#pragma once

#include <cstddef>
#include <string>

std::string Sha256Hex(const void* data, size_t n);
