/*
 * Reads and writes the library's values under one fixed key of HKEY_LOCAL_MACHINE, turning UTF-16
 * text and 32-bit numbers into and out of little-endian bytes by hand. Each call opens the key and
 * closes it again before returning, so no handle is held between calls. RegisterSectionName builds
 * on the string read and write to keep a comma-separated list of triples.
 */
#include "scorelib/store/library_settings.h"

#include <vector>

#include "platform/ce/registry.h"

namespace tallyo {

namespace {

const char16_t kKey[] = u"Software\\Apps\\ORVANE Tallyo";

// Reads one value's bytes and type; false when the key or value is missing.
bool ReadValue(const char16_t* value, ce::DWORD* type, std::vector<uint8_t>* data) {
  ce::HKEY key = nullptr;
  // The key is only opened here, never created, so a missing key reads as a missing value.
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, kKey, 0, ce::KEY_ALL_ACCESS, &key) != ce::ERROR_SUCCESS) return false;
  ce::DWORD size = 0;
  // A first query with no buffer returns the size; the second fills a buffer of that size and
  // trims it to what was written.
  bool ok = ce::RegQueryValueExW(key, value, nullptr, type, nullptr, &size) == ce::ERROR_SUCCESS;
  if (ok) {
    data->assign(size, 0);
    ok = ce::RegQueryValueExW(key, value, nullptr, type, data->data(), &size) == ce::ERROR_SUCCESS;
    data->resize(size);
  }
  ce::RegCloseKey(key);
  return ok;
}

}  // namespace

bool ReadSettingString(const char16_t* value, std::u16string* out) {
  ce::DWORD type = 0;
  std::vector<uint8_t> data;
  if (!ReadValue(value, &type, &data) || type != ce::REG_SZ) return false;
  out->clear();
  // Two bytes make one unit, low byte first. Reading stops at the first NUL, and a trailing odd
  // byte is dropped.
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c == 0) break;
    out->push_back(c);
  }
  return true;
}

bool ReadSettingNumber(const char16_t* value, uint32_t* out) {
  ce::DWORD type = 0;
  std::vector<uint8_t> data;
  // The first 32-bit word decides, whatever type the value was written as.
  if (!ReadValue(value, &type, &data) || data.size() < 4) return false;
  *out = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  return true;
}

bool WriteSettingString(const char16_t* value, const std::u16string& text) {
  ce::HKEY key = nullptr;
  ce::DWORD disposition = 0;
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          &disposition) != ce::ERROR_SUCCESS)
    return false;
  std::vector<uint8_t> data;
  for (char16_t c : text) {
    data.push_back(static_cast<uint8_t>(c));
    data.push_back(static_cast<uint8_t>(c >> 8));
  }
  // The two zero bytes are the terminator, and they are counted in the size written.
  data.push_back(0);
  data.push_back(0);
  bool ok = ce::RegSetValueExW(key, value, 0, ce::REG_SZ, data.data(), static_cast<ce::DWORD>(data.size())) ==
            ce::ERROR_SUCCESS;
  ce::RegCloseKey(key);
  return ok;
}

bool InstallFolder(std::u16string* folder) {
  if (!ReadSettingString(u"InstDir", folder)) return false;
  // An empty value becomes a lone backslash.
  if (folder->empty() || folder->back() != u'\\') folder->push_back(u'\\');
  return true;
}

void RegisterSectionName(uint16_t section_id, const char16_t* name) {
  std::u16string list;
  // A missing value and a lone "." both count as an empty list.
  if (!ReadSettingString(u"Sections", &list) || list == u".") list.clear();
  std::u16string id;
  for (char c : std::to_string(section_id)) id.push_back(static_cast<char16_t>(c));
  // Ids sit at every third place; framing the list in commas finds one
  // whether it is first, last or inside.
  std::u16string framed = u"," + list + u",";
  if (!list.empty() && framed.find(u"," + id + u",") != std::u16string::npos) return;
  if (!list.empty()) list += u",";
  // Example: with "3,Scores,Y" stored, id 12 and name "Golf" give "3,Scores,Y,12,Golf,Y"; a null
  // name leaves the middle field empty.
  list += id + u"," + (name ? std::u16string(name) : std::u16string()) + u",Y";
  WriteSettingString(u"Sections", list);
}

}  // namespace tallyo
