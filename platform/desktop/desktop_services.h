// Every service the game gets in the window.
#pragma once

#include <memory>
#include <string>

#include "engine/art_pack.h"
#include "engine/services/services.h"
#include "mixer_sound.h"
#include "platform/common/file_store.h"
#include "remote_pictures.h"
#include "system_services.h"

namespace platform {

// Owns the services, so it has to outlive the game that uses them. The advert client must not be
// null, since view() dereferences it; runDesktop checks that first, and adds photos, album and
// hints to the view itself.
struct DesktopServices {
  DesktopServices(const eng::ArtPack& art, const std::string& dataDir, std::unique_ptr<eng::AdClient> adClient)
      : sound(art.sounds), stores(dataDir), ads(std::move(adClient)) {}
  StderrLog log;
  MixerSound sound;
  DesktopBrowser browser;
  FileStoreService stores;
  DesktopSystem system;
  std::unique_ptr<eng::AdClient> ads;
  RemotePictures pictures;
  eng::Services view() { return {log, sound, browser, stores, system, *ads, pictures}; }
};

}  // namespace platform
