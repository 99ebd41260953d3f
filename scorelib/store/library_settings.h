// The score library's registry values under HKEY_LOCAL_MACHINE
// "Software\Apps\ORVANE Tallyo": "InstDir", "Sections", "AutoSync",
// "NewsAddress".
#pragma once

#include <cstdint>
#include <string>

namespace tallyo {

bool ReadSettingString(const char16_t* value, std::u16string* out);
bool ReadSettingNumber(const char16_t* value, uint32_t* out);
bool WriteSettingString(const char16_t* value, const std::u16string& text);

// The install folder ("InstDir" with a "\" at its end); false when missing.
bool InstallFolder(std::u16string* folder);

// Adds the triple "id,name,Y" to the "Sections" list unless the id is listed.
void RegisterSectionName(uint16_t section_id, const char16_t* name);

}  // namespace tallyo
