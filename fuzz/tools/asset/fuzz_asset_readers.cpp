// The asset tools' readers on bytes of any content: a data block's
// directory, an archive of stored members read back, a ".fnt" font
// measuring and drawing text into a small picture, and the same bytes as a
// block definition and as a palette file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/asset/asset_def.h"
#include "tools/asset/block_read.h"
#include "tools/asset/fnt_text.h"
#include "tools/asset/image.h"
#include "tools/asset/rar_check.h"

namespace {

// The definition readers take a path: the input goes through one file.
const std::string& DefinitionFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("teel-fuzz-def-" + std::to_string(::getpid()) + ".def")).string();
  return path;
}

void ReadAsDefinitions(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(DefinitionFile().c_str(), "wb");
  if (!f) return;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) return;
  std::string error;
  asset::BlockDef block;
  asset::ReadBlockDef(DefinitionFile(), &block, &error);
  for (const auto& def : block.items) def.Num("width", 1.0);
  asset::Palette palette;
  asset::Rgba colour;
  if (palette.Read(DefinitionFile(), &error)) palette.Find("fairway", &colour);
  int w = 0, h = 0;
  asset::ParseSize(std::string(reinterpret_cast<const char*>(data), size), &w, &h);
  std::remove(DefinitionFile().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const asset::Bytes bytes(data, data + size);
  std::string error;

  std::vector<asset::BlockMember> members;
  if (asset::ReadBlock(bytes, &members, &error))
    for (const auto& m : members)
      if (m.offset > bytes.size() || m.size > bytes.size() - m.offset) __builtin_trap();

  std::vector<asset::RarMember> archive;
  if (asset::ReadStoredRar(bytes, &archive, &error)) asset::FindRarMember(archive, "teeline2dat\\start\\start.blk");

  asset::FntText font;
  if (font.Load(bytes)) {
    asset::Image picture(64, 24);
    font.Measure("Hole 1\nPar 4 \x80\xff");
    font.Draw(picture, size > 0 ? data[0] - 40 : 0, size > 1 ? data[1] - 12 : 0, 0xFFFF, "Tee \x7f\xfe yards");
  }
  ReadAsDefinitions(data, size);
  return 0;
}
