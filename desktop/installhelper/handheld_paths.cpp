/*
 * Decides which handheld paths the clean-up may touch. NormalHandheldPath rewrites an absolute
 * path into one form, "\A\B", and rejects "." or "..", control characters and wildcards.
 * CleanableFolder splits that form into names and refuses the root, anything under a protected
 * tree and a bare shared top folder. FileInFolder accepts a file only when its normal form extends
 * the already normal folder by a separator and at least one more character. Name comparisons fold
 * ASCII letters only.
 */
#include "desktop/installhelper/handheld_paths.h"

#include <vector>

namespace lodestep {

namespace {

// Only A to Z are folded, so letters outside ASCII compare exactly as written.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool NameCharOk(char16_t c) {
  if (c < 0x20) return false;
  for (char16_t bad : std::u16string_view(u"*?<>|\":"))
    if (c == bad) return false;
  return true;
}

std::vector<std::u16string> Split(std::u16string_view normal) {
  std::vector<std::u16string> parts;
  // Starts at 1 to skip the leading separator of a normal path, so "\A\B" gives "A" and "B"; the
  // root "\" would give one empty name.
  size_t start = 1;
  while (start <= normal.size()) {
    size_t end = normal.find(u'\\', start);
    if (end == std::u16string_view::npos) end = normal.size();
    parts.emplace_back(normal.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Top-level folders that hold the system, the registry or the user's own
// files: a previous game version never lived in one of these itself.
constexpr std::u16string_view kSharedTopFolders[] = {u"My Documents", u"Program Files", u"Temp", u"Storage Card",
                                                     u"Application Data"};
// Folders nothing of a game's may be deleted from, at any depth below them.
constexpr std::u16string_view kProtectedTrees[] = {u"Windows", u"Documents and Settings"};

}  // namespace

bool NormalHandheldPath(std::u16string_view path, std::u16string* normal) {
  normal->clear();
  if (path.empty() || (path[0] != u'\\' && path[0] != u'/')) return false;
  std::u16string name;
  auto flush = [&]() {
    if (name.empty()) return true;
    if (name == u"." || name == u"..") return false;
    normal->push_back(u'\\');
    normal->append(name);
    name.clear();
    return true;
  };
  for (char16_t c : path) {
    if (c == u'\\' || c == u'/') {
      if (!flush()) return false;
    } else if (!NameCharOk(c)) {
      return false;
    } else {
      name.push_back(c);
    }
  }
  if (!flush()) return false;
  if (normal->empty()) normal->assign(1, u'\\');
  return true;
}

bool CleanableFolder(std::u16string_view folder, std::u16string* normal) {
  if (!NormalHandheldPath(folder, normal) || *normal == u"\\") return false;
  std::vector<std::u16string> parts = Split(*normal);
  for (std::u16string_view tree : kProtectedTrees)
    if (SameName(parts[0], tree)) return false;
  // Shared top folders are refused only as the folder itself, so "\Program Files\Game" stays
  // cleanable while "\Windows\Game" does not.
  if (parts.size() == 1)
    for (std::u16string_view top : kSharedTopFolders)
      if (SameName(parts[0], top)) return false;
  return true;
}

bool FileInFolder(std::u16string_view file, const std::u16string& folder, std::u16string* normal) {
  if (!NormalHandheldPath(file, normal) || normal->size() <= folder.size() + 1) return false;
  // Checking for the separator at folder.size() keeps "\Games\XY\a" out of folder "\Games\X"; the
  // size test before it guarantees that index exists.
  return (*normal)[folder.size()] == u'\\' && SameName(std::u16string_view(*normal).substr(0, folder.size()), folder);
}

}  // namespace lodestep
