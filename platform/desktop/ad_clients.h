// Which advert client the window uses, from --ads: the studio's own adverts by default, "none"
// for a computer without adverts, "fail" for one whose every advert fails.
#pragma once

#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/services/ads.h"

namespace platform {

// Null for a choice that is not known.
std::unique_ptr<eng::AdClient> makeAdClient(const std::string& choice);

}  // namespace platform
