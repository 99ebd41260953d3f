/*
 * ArtKit loads the palette and two faces once. BuildBlock reads a .def file, turns each Def into
 * members through MakeMembers and packs them with BlockWriter. BuildDataFile runs BuildBlock over
 * every sorted .def file, then wraps the blocks and the extra members with WriteRar. One ArtKit,
 * and so one palette with its list of misses, serves every block.
 */
#include "tools/asset/data_file.h"

#include <algorithm>
#include <filesystem>

#include "tools/asset/block_writer.h"

namespace asset {

bool ArtKit::Open(const std::string& assetDir, const std::string& fontDir, std::string* error) {
  ctx.assetDir = assetDir;
  if (!ctx.palette.Read(assetDir + "/palette.txt", error)) return false;
  regular = Typeface::Open(fontDir + "/DejaVuSans.ttf", error);
  if (!regular) return false;
  bold = Typeface::Open(fontDir + "/DejaVuSans-Bold.ttf", error);
  if (!bold) return false;
  // ctx only borrows the faces; the unique_ptrs here own them, so the kit must outlive any use of
  // ctx.
  ctx.regular = regular.get();
  ctx.bold = bold.get();
  return true;
}

bool BuildBlock(const std::string& defPath, ArtKit& kit, RarMember* out, std::vector<std::string>* names,
                std::string* error) {
  BlockDef def;
  if (!ReadBlockDef(defPath, &def, error)) return false;
  BlockWriter block;
  for (const Def& d : def.items) {
    std::vector<Member> members;
    if (!MakeMembers(d, kit.ctx, &members, error)) return false;
    for (Member& m : members) {
      // The name is recorded before Add, so on failure names ends with the refused member.
      if (names) names->push_back(m.first);
      if (!block.Add(m.first, std::move(m.second), error)) {
        *error = d.where + ": " + *error;
        return false;
      }
    }
  }
  // This is checked only after all members are drawn, because a palette miss falls back to magenta
  // rather than failing the draw.
  if (!kit.ctx.palette.Missing().empty()) {
    *error = defPath + ": the palette has no colour \"" + kit.ctx.palette.Missing().front() + "\"";
    return false;
  }
  out->name = def.member;
  out->data = block.Build();
  return true;
}

bool BuildDataFile(const std::string& assetDir, const std::string& fontDir, const std::vector<RarMember>& extra,
                   Bytes* out, std::string* error) {
  ArtKit kit;
  if (!kit.Open(assetDir, fontDir, error)) return false;
  std::vector<std::string> defs;
  std::error_code ec;
  // The error_code overload reports a missing directory through ec instead of throwing, and the
  // loop then runs zero times.
  for (const auto& e : std::filesystem::directory_iterator(assetDir + "/blocks", ec))
    if (e.path().extension() == ".def") defs.push_back(e.path().string());
  if (ec || defs.empty()) {
    *error = "no block definitions in " + assetDir + "/blocks";
    return false;
  }
  // Directory order is unspecified, so sorting keeps the archive's block order, and its bytes, the
  // same from run to run.
  std::sort(defs.begin(), defs.end());
  std::vector<RarMember> members;
  for (const std::string& path : defs) {
    RarMember m;
    if (!BuildBlock(path, kit, &m, nullptr, error)) return false;
    members.push_back(std::move(m));
  }
  members.insert(members.end(), extra.begin(), extra.end());
  *out = WriteRar(members);
  return true;
}

}  // namespace asset
