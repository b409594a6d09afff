// makeover: the game. With no arguments it opens the game's window; --headless plays it from a
// script; --check-art checks an art pack; --index-art writes the index of its pictures' measures.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/MakeoverGame.h"
#include "engine/art_needs.h"
#include "engine/picture_index.h"
#include "platform/cairo/photo_saver.h"
#include "platform/desktop/file_album.h"
#include "platform/common/svg_decoder.h"
#include "platform/desktop/sound_check.h"
#include "platform/common/attach_ads.h"
#include "platform/headless/driver.h"
#include "platform/launch.h"

namespace {

int usage() {
  std::cerr << "usage: makeover [--art DIR] [--data-dir DIR] [--set NAME=VALUE]...\n"
               "       makeover --headless [--script FILE] [--data-dir DIR] [--art DIR] [--ads house|none|fail]\n"
               "                [--set NAME=VALUE]...\n"
               "       makeover --check-art DIR\n"
               "       makeover --index-art DIR [--index-file FILE]\n";
  return 2;
}

// Measures every picture of the pack in `dir` afresh and keeps the measures beside it, so the
// game starts without drawing them.
int writeIndex(const std::string& dir, const std::string& file, eng::PictureDecoder& decoder) {
  eng::LoadResult r = eng::loadArtPack(dir, decoder, eng::PackIndex::Ignore);
  if (!r.pack) {
    for (const std::string& l : r.errors) std::cerr << l << "\n";
    return 1;
  }
  const std::string path = file.empty() ? dir + "/" + eng::kPictureIndexFile : file;
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << eng::PictureIndex::write(r.pack->pictures);
    if (!out.flush()) {
      std::cerr << "makeover: cannot write " << part << "\n";
      return 1;
    }
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    std::cerr << "makeover: cannot write " << path << "\n";
    return 1;
  }
  std::cout << path << ": the measures of " << r.pack->pictures.size() << " pictures\n";
  return 0;
}

// Says, for the artist, when the pack's index did not serve: the start was slower than it needs be.
void noteIndex(const std::string& dir, const std::string& file, const eng::LoadResult& r) {
  const std::string index = file.empty() ? dir + "/" + eng::kPictureIndexFile : file;
  if (!r.indexError.empty()) std::cerr << "makeover: " << index << " set aside: " << r.indexError << "\n";
  if (!r.unindexed.empty())
    std::cerr << "makeover: " << r.unindexed.size() << " pictures of " << dir
              << " were measured at start (makeover --index-art " << dir << " keeps their measures)\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit a write fails with EFBIG, and the store's flush fails like any other,
  // instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::LaunchOptions opt;
  opt.artDir = MAKEOVER_ART_DIR;
  std::string checkDir, indexDir, indexFile;
  bool headlessMode = false;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") headlessMode = true;
    else if (a == "--script" && value(script)) {}
    else if (a == "--data-dir" && value(opt.dataDir)) {}
    else if (a == "--art" && value(opt.artDir)) {}
    else if (a == "--check-art" && value(checkDir)) {}
    else if (a == "--index-art" && value(indexDir)) {}
    else if (a == "--index-file" && value(indexFile)) {}
    else if (a == "--record" && value(opt.recordFile)) {}
    else if (a == "--ads" && value(opt.ads)) {}
    else if (a == "--set" && value(v)) {
      if (!opt.settings.set(v)) {
        std::cerr << "makeover: unknown setting in --set " << v << "\n";
        return 2;
      }
    } else return usage();
  }

  platform::SvgDecoder decoder;
  if (!indexDir.empty()) return writeIndex(indexDir, indexFile, decoder);
  // The build measures the default pack's pictures into an index of its own.
  const auto indexOf = [&](const std::string& dir) {
    std::error_code ec;
    const bool defaultPack = std::filesystem::weakly_canonical(dir, ec) == std::filesystem::weakly_canonical(MAKEOVER_ART_DIR, ec);
    return !indexFile.empty() || !defaultPack ? indexFile : std::string(MAKEOVER_ART_INDEX);
  };
  if (!checkDir.empty()) {
    eng::LoadResult r = eng::loadArtPack(checkDir, decoder, eng::PackIndex::Use, indexOf(checkDir));
    noteIndex(checkDir, indexOf(checkDir), r);
    std::vector<std::string> lines = r.errors;
    if (r.pack) lines = eng::checkArt(*r.pack, MakeoverGame::artNeeds());
    if (r.pack)
      for (const std::string& l : platform::undecodableSounds(r.pack->sounds)) lines.push_back(l);
    for (const std::string& l : lines) std::cout << l << "\n";
    if (lines.empty()) std::cout << checkDir << ": the art pack has everything the game needs\n";
    return lines.empty() ? 0 : 1;
  }

  eng::LoadResult r = eng::loadArtPack(opt.artDir, decoder, eng::PackIndex::Use, indexOf(opt.artDir));
  std::vector<std::string> faults = r.errors;
  if (r.pack) faults = eng::checkArt(*r.pack, MakeoverGame::artNeeds());
  if (!faults.empty()) {
    std::cerr << "makeover: the art pack " << opt.artDir << " cannot be used:\n";
    for (const std::string& l : faults) std::cerr << "  " << l << "\n";
    return 1;
  }
  const eng::ArtPack& art = *r.pack;

  if (!headlessMode) {
    noteIndex(opt.artDir, indexOf(opt.artDir), r);
    return platform::runDesktop(art, opt);
  }

  if (opt.dataDir.empty()) {
    char tmpl[] = "/tmp/makeover-data-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::cerr << "makeover: cannot make a data folder\n";
      return 1;
    }
    opt.dataDir = tmpl;
  }
  headless::Output out(std::cout);
  headless::HeadlessServices services(out, opt.dataDir);
  if (!services.chooseAds(opt.ads)) {
    std::cerr << "makeover: --ads is house, none or fail\n";
    return 2;
  }
  platform::PhotoSaver photos(art, opt.dataDir + "/photos", [&out](const std::string& path) { out.line("photo: " + path); });
  platform::FileAlbum album(art, opt.dataDir + "/album", [&out](const std::string& path) { out.line("album: " + path); });
  eng::Services view = services.view();
  view.photos = &photos;
  view.album = &album;
  // Scripts play on a fixed run of the parental gate's numbers, so they know what it will ask.
  if (opt.settings.gateSeed == 0) opt.settings.gateSeed = 1;
  MakeoverGame game(art, view, opt.settings);
  platform::attachAdClient(services.houseAds, game);
  platform::attachAdClient(services.failingAds, game);
  headless::Driver driver(game, services, out);
  platform::addHeadlessCommands(driver, game);
  game.start();
  if (script.empty()) return driver.run(std::cin, "stdin");
  std::ifstream in(script);
  if (!in) {
    std::cerr << "makeover: cannot read the script " << script << "\n";
    return 2;
  }
  return driver.run(in, script);
}
