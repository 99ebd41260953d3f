// Which handheld files the clean-up of a previous game version may delete:
// files in the recorded installation folder and listed files below it, and
// only when that folder is an ordinary folder of its own (never the root,
// "\Windows" or anything below it, a top-level folder of the system or the
// user, the registry's folder, or a path with "..").
#pragma once

#include <string>
#include <string_view>

namespace lodestep {

// "\A\B" from a handheld path ("/" taken as "\", doubled and trailing
// separators dropped); false for a relative path, "." or "..", wildcards or
// other characters a file name cannot hold.
bool NormalHandheldPath(std::u16string_view path, std::u16string* normal);

// The installation folder in normal form; false when it may not be cleaned.
bool CleanableFolder(std::u16string_view folder, std::u16string* normal);

// True when `file` (normal form of it stored) lies in or below the cleanable
// folder `folder` (already normal).
bool FileInFolder(std::u16string_view file, const std::u16string& folder, std::u16string* normal);

}  // namespace lodestep
