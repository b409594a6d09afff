// Which advert client the window uses, from --ads: "none" turns adverts off. Every other choice
// is also the client without adverts until the desktop has one of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/services/ads.h"

namespace platform {

std::unique_ptr<eng::AdClient> makeAdClient(const std::string& choice);

}  // namespace platform
