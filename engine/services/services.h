// Every service a platform gives the game.
#pragma once

#include "ads.h"
#include "album.h"
#include "browser.h"
#include "dev_log.h"
#include "photos.h"
#include "picture_hints.h"
#include "remote_picture.h"
#include "sound.h"
#include "store.h"
#include "system.h"

namespace eng {

struct Services {
  DevLog& log;
  SoundService& sound;
  Browser& browser;
  StoreService& stores;
  SystemService& system;
  AdClient& ads;
  RemotePictureLoader& pictures;
  // Where the platform can keep photos; none where it cannot.
  PhotoService* photos = nullptr;
  // The game's own album of photos; none where the platform has no place for it.
  AlbumService* album = nullptr;
  // Where the platform would like to hear which pictures are shown next; none where it would not.
  PictureHints* hints = nullptr;
};

}  // namespace eng
