#include "scorelib/store/database_salvage.h"

#include <algorithm>
#include <map>

#include "platform/ce/device.h"
#include "platform/ce/file.h"

namespace tallyo {

namespace {

// A damaged file larger than this is not searched for lost records.
constexpr ce::DWORD kMaxSalvageBytes = 16u << 20;
// Items are small records; a header promising more is taken for noise.
constexpr uint32_t kMaxRawItemSize = 4096;
// A handheld holds a few sections; more candidates than this are noise.
constexpr size_t kMaxRawSections = 64;

std::string ReadWhole(const std::u16string& path) {
  ce::HANDLE f =
      ce::CreateFileW(path.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return {};
  ce::DWORD size = ce::GetFileSize(f, nullptr);
  std::string bytes;
  if (size != ce::INVALID_FILE_SIZE && size <= kMaxSalvageBytes) {
    bytes.resize(size);
    ce::DWORD got = 0;
    ce::ReadFile(f, bytes.data(), size, &got, nullptr);
    bytes.resize(got);
  }
  ce::CloseHandle(f);
  return bytes;
}

// A terminated UTF-16 string within `units`, with no control characters.
bool Readable(const char* p, size_t units) {
  for (size_t i = 0; i < units; ++i) {
    char16_t c = char16_t(uint8_t(p[2 * i]) | uint8_t(p[2 * i + 1]) << 8);
    if (c == 0) return true;
    if (c < 0x20) return false;
  }
  return false;
}

bool IsSectionHeaderKey(const Bytes& key, uint16_t* id) {
  if (key.size() != 3 || key[0] != 'S') return false;
  *id = static_cast<uint16_t>(uint8_t(key[1]) | uint8_t(key[2]) << 8);
  return true;
}

bool IsItemKey(const Bytes& key, uint16_t* section, uint32_t* item) {
  if (key.size() != 8 || key[0] != 'S' || key[3] != '-') return false;
  *section = static_cast<uint16_t>(uint8_t(key[1]) | uint8_t(key[2]) << 8);
  *item = uint8_t(key[4]) | uint8_t(key[5]) << 8 | uint8_t(key[6]) << 16 | uint32_t(uint8_t(key[7])) << 24;
  return true;
}

std::vector<uint16_t> ListedSections(const Bytes& list) {
  std::vector<uint16_t> ids;
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    ids.push_back(static_cast<uint16_t>(uint8_t(list[i]) | uint8_t(list[i + 1]) << 8));
  return ids;
}

// A section header in raw bytes: a usable item size and a description that
// is readable text, zero to the end of its field as the library writes it.
bool PlausibleHeader(const std::string& bytes, size_t at, SectionHeader* header) {
  if (bytes.size() - at < kSectionHeaderSize) return false;
  Bytes value = bytes.substr(at, kSectionHeaderSize);
  if (!DecodeSectionHeader(value, header) || header->item_size == 0 || header->item_size > kMaxRawItemSize ||
      header->next_id == 0)
    return false;
  const char* text = value.data() + 12;
  if (!Readable(text, kDescriptionUnits)) return false;
  size_t end = 2 * (header->description.size() + 1);
  return std::all_of(text + end, text + kDescriptionBytes, [](char c) { return c == 0; });
}

// Of several copies of one item (older ones stay in space the store freed),
// the newest: the later time, then the one marked Synced.
bool NewerItem(const Bytes& candidate, const Bytes& kept) {
  auto word = [](const Bytes& v, size_t at) {
    return uint32_t(uint8_t(v[at])) | uint32_t(uint8_t(v[at + 1])) << 8 | uint32_t(uint8_t(v[at + 2])) << 16 |
           uint32_t(uint8_t(v[at + 3])) << 24;
  };
  return std::make_pair(word(candidate, 0), word(candidate, 4)) > std::make_pair(word(kept, 0), word(kept, 4));
}

// The store keeps each record as its key followed at once by its value, so
// records survive in the raw bytes where its index (a lost bucket, a cut
// file) no longer leads. Section headers are found after their key when
// plausible, items of a found section after theirs with exactly the
// section's item size. Sections the readable list leaves out were deleted.
KvRecords ScanRawRecords(const std::string& bytes, const KvRecords& known) {
  std::map<Bytes, Bytes> found;
  const Bytes* list = nullptr;
  for (const auto& record : known)
    if (record.first == kSectionListKey) list = &record.second;
  std::vector<uint16_t> listed = list ? ListedSections(*list) : std::vector<uint16_t>();
  std::map<uint16_t, uint32_t> item_sizes;
  // Every place where an item key may start names a section to look for.
  for (size_t at = bytes.find('S'); at != std::string::npos && at + 4 <= bytes.size(); at = bytes.find('S', at + 1)) {
    if (bytes[at + 3] != '-') continue;
    uint16_t id = static_cast<uint16_t>(uint8_t(bytes[at + 1]) | uint8_t(bytes[at + 2]) << 8);
    if (item_sizes.count(id) || (list && std::find(listed.begin(), listed.end(), id) == listed.end())) continue;
    if (item_sizes.size() == kMaxRawSections) break;  // each costs a search of the whole file
    item_sizes[id] = 0;
    Bytes key = SectionKey(id);
    SectionHeader best, header;
    for (size_t h = bytes.find(key); h != std::string::npos; h = bytes.find(key, h + 1))
      if (PlausibleHeader(bytes, h + key.size(), &header) && header.next_id >= best.next_id) {
        best = header;
        found[key] = bytes.substr(h + key.size(), kSectionHeaderSize);
      }
    if (found.count(key)) item_sizes[id] = best.item_size;
  }
  for (const auto& [id, size] : item_sizes) {
    if (size == 0) continue;
    Bytes prefix = SectionKey(id) + '-';
    for (size_t at = bytes.find(prefix); at != std::string::npos; at = bytes.find(prefix, at + 1)) {
      size_t value_at = at + 8;
      if (value_at > bytes.size() || bytes.size() - value_at < kItemHeaderSize + size) break;
      Bytes value = bytes.substr(value_at, kItemHeaderSize + size);
      if (uint8_t(value[4]) > kFlagSynced || value[5] || value[6] || value[7]) continue;  // flags: Synced or nothing
      Bytes key = bytes.substr(at, 8);
      auto kept = found.find(key);
      if (kept == found.end() || NewerItem(value, kept->second)) found[key] = value;
    }
  }
  return KvRecords(found.begin(), found.end());
}

}  // namespace

bool SalvageAccount(const std::string& bytes, AccountRecord* account) {
  size_t at = 0;
  // Each pass moves past one occurrence of the key.
  while ((at = bytes.find(kAccountKey, at)) != std::string::npos) {
    size_t value = at + sizeof kAccountKey - 1;
    at = value;
    if (bytes.size() - value < kAccountRecordSize) break;
    const char* p = bytes.data() + value;
    if (!Readable(p, kUserNameBytes / 2) || !Readable(p + kUserNameBytes, kPasswordBytes / 2)) continue;
    AccountRecord found = DecodeAccount(bytes.substr(value, kAccountRecordSize));
    if (found.user.empty() && found.password.empty()) continue;
    *account = found;
    return true;
  }
  return false;
}

SalvagedDatabase RebuildDatabase(const KvRecords& found) {
  SalvagedDatabase out;
  const Bytes* account = nullptr;
  std::vector<uint16_t> listed;
  std::map<uint16_t, SectionHeader> headers;
  for (const auto& [key, value] : found) {
    uint16_t id = 0;
    SectionHeader header;
    if (key == kAccountKey && value.size() == kAccountRecordSize)
      account = &value;
    else if (key == kSectionListKey)
      listed = ListedSections(value);
    else if (IsSectionHeaderKey(key, &id) && value.size() == kSectionHeaderSize && DecodeSectionHeader(value, &header))
      headers[id] = header;
  }
  // Items go only where their section's header survived, with its size.
  std::map<uint16_t, std::vector<const std::pair<Bytes, Bytes>*>> items;
  for (const auto& record : found) {
    uint16_t section = 0;
    uint32_t item = 0;
    if (!IsItemKey(record.first, &section, &item)) continue;
    auto header = headers.find(section);
    if (header == headers.end() || record.second.size() != kItemHeaderSize + header->second.item_size) {
      ++out.orphans;
      continue;
    }
    items[section].push_back(&record);
  }
  // The listed order first, then sections whose header outlived the list.
  std::vector<uint16_t> order;
  for (uint16_t id : listed)
    if (headers.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  for (const auto& entry : headers)
    if (std::find(order.begin(), order.end(), entry.first) == order.end()) order.push_back(entry.first);

  if (account) {
    out.records.emplace_back(kAccountKey, *account);
    out.has_account = true;
  }
  Bytes list;
  for (uint16_t id : order) {
    SectionHeader header = headers[id];
    header.item_count = static_cast<uint32_t>(items[id].size());
    out.records.emplace_back(SectionKey(id), EncodeSectionHeader(header));
    for (const auto* item : items[id]) out.records.push_back(*item);
    out.items += items[id].size();
    list.push_back(static_cast<char>(id & 0xFF));
    list.push_back(static_cast<char>(id >> 8));
  }
  if (!order.empty()) out.records.emplace_back(kSectionListKey, list);
  out.sections = order.size();
  return out;
}

SalvagedDatabase SalvageDatabase(const std::u16string& path) {
  KvRecords found;
  // The store's recovery rewrites the file it runs on: it gets a copy.
  std::u16string scratch = path + u".salvage";
  std::string host;
  if (ce::CopyFileW(path.c_str(), scratch.c_str(), ce::FALSE) && ce::HostPath(scratch.c_str(), &host))
    KvSalvage(host, &found);
  ce::DeleteFileW(scratch.c_str());
  // What the store's index no longer leads to is looked for in the bytes;
  // what the index gave stays as it gave it.
  std::string bytes = ReadWhole(path);
  for (auto& record : ScanRawRecords(bytes, found)) {
    bool known = std::any_of(found.begin(), found.end(), [&](const auto& r) { return r.first == record.first; });
    if (!known) found.push_back(std::move(record));
  }
  SalvagedDatabase salvaged = RebuildDatabase(found);
  AccountRecord account;
  if (!salvaged.has_account && SalvageAccount(bytes, &account)) {
    salvaged.records.insert(salvaged.records.begin(), {kAccountKey, EncodeAccount(account)});
    salvaged.has_account = true;
  }
  return salvaged;
}

bool DatabaseReadsWhole(KvStore* store) {
  KvRecords records;
  if (!KvReadAll(store, &records)) return false;
  // A sound database is its own rebuild: every record kept as it is, the
  // counts true, every item of its section's size, every listed section
  // with its header.
  SalvagedDatabase rebuilt = RebuildDatabase(records);
  if (rebuilt.orphans != 0 || rebuilt.records.size() != records.size()) return false;
  // Headers compare by their fields: what follows the description's
  // terminator is nobody's business.
  uint16_t id = 0;
  SectionHeader header;
  for (auto& [key, value] : records)
    if (IsSectionHeaderKey(key, &id) && value.size() == kSectionHeaderSize && DecodeSectionHeader(value, &header))
      value = EncodeSectionHeader(header);
  std::sort(records.begin(), records.end());
  std::sort(rebuilt.records.begin(), rebuilt.records.end());
  return records == rebuilt.records;
}

}  // namespace tallyo
