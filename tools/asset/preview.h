// Composes the game's screens from a built data file and its fonts at the
// places the screens draw them (title, both player-selection pages, score
// card and high scores, the golf screen's panels and menu), with sample
// texts in the game's fonts, and writes each as a PNG: a person checks the
// art there, and the tests check that texts fit.
#pragma once

#include <string>

namespace asset {

// dataFile: teeline2.dat; fontDir: where default13.fnt and Verdana.fnt are.
bool WritePreviews(const std::string& dataFile, const std::string& fontDir, const std::string& outDir,
                   std::string* error);

}  // namespace asset
