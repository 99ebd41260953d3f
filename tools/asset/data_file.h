// Builds the game's data file from the definitions under assets/: every
// blocks/*.def file becomes one block (its members painted or synthesised),
// and the blocks, in file-name order, plus any extra members (the course
// pipeline's "texture.raw"), become the stored members of the RAR archive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/asset/art.h"
#include "tools/asset/rar_writer.h"

namespace asset {

// The palette and the two faces the art uses. Fails with a clear message
// when a font file is missing.
struct ArtKit {
  ArtContext ctx;
  std::unique_ptr<Typeface> regular, bold;
  bool Open(const std::string& assetDir, const std::string& fontDir, std::string* error);
};

// One block from its definition file; `names` (if given) receives the member
// names in block order.
bool BuildBlock(const std::string& defPath, ArtKit& kit, RarMember* out, std::vector<std::string>* names,
                std::string* error);

// Every block of assetDir/blocks, then `extra`, as a RAR archive.
bool BuildDataFile(const std::string& assetDir, const std::string& fontDir, const std::vector<RarMember>& extra,
                   Bytes* out, std::string* error);

}  // namespace asset
