// A registry kept in a host folder: one folder per key, one file per value.
// Several processes share it: a value is written to a temporary file and
// renamed into place, so a reader sees the old value or the new one, never
// half of either. Key and value names are matched ignoring case and keep
// the case they were created with. The handheld's registry and the
// desktop's are each one of these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ce {

struct RegValue {
  std::u16string name;
  uint32_t type = 0;
  std::vector<uint8_t> data;
};

class RegistryStore {
 public:
  // dir is the registry folder; root is the top key's folder name ("HKLM").
  RegistryStore(std::string dir, std::string root);

  bool KeyExists(const std::u16string& key) const;
  bool CreateKey(const std::u16string& key);
  // Deletes the key with its values and sub-keys.
  bool DeleteKey(const std::u16string& key);
  bool GetValue(const std::u16string& key, const std::u16string& name, RegValue* out) const;
  bool SetValue(const std::u16string& key, const RegValue& value);
  bool DeleteValue(const std::u16string& key, const std::u16string& name);
  // Values of a key in name order (ignoring case).
  std::vector<RegValue> ListValues(const std::u16string& key) const;

  // The host folder of a key ("" for a malformed key path).
  std::string KeyDir(const std::u16string& key) const;

 private:
  std::string dir_;
  std::string root_;
};

// Splits "A\B/C" into its non-empty components; false when a component is
// "." or "..".
bool SplitKeyPath(const std::u16string& key, std::vector<std::u16string>* parts);

}  // namespace ce
