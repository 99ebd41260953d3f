// The installation guide page on the game's web site: the desktop
// registry's "Software\Apps\Orvane Teeline2" value "WebSite", by default the
// stand-in server on this computer.
#pragma once

#include <string>

namespace lodestep {

std::u16string GuidePageUrl();

}  // namespace lodestep
