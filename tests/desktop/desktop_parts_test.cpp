// The parts of the window that need no window: one pointer from mouse and fingers, the
// letterbox, whole display frames from real time, the record's script lines, remote picture
// decoding, and sound without an audio device.
#include <cairo.h>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/desktop/frame_clock.h"
#include "platform/desktop/input_recorder.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/picture_decoding.h"
#include "platform/desktop/sound_check.h"
#include "platform/common/pointer_arbiter.h"

using platform::InputAction;
using platform::PointerArbiter;

namespace {

// Pointer ----------------------------------------------------------------------------------------

// A contact's event: d(own), m(ove), u(p) or c(ancel), by contact (M for the mouse, 1..9 for
// fingers).
struct Touch {
  char what;
  char who;
  double x, y;
};

struct PointerCase {
  const char* name;
  std::vector<Touch> touches;
  std::string game;  // what the game gets, as script lines joined by "; "
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class OnePointer : public testing::TestWithParam<PointerCase> {};

TEST_P(OnePointer, GivesTheGameOnePointer) {
  PointerArbiter arbiter;
  std::string game;
  for (const Touch& t : GetParam().touches) {
    const auto id = t.who == 'M' ? PointerArbiter::kMouse : PointerArbiter::finger(7, t.who - '0');
    const eng::Point p{t.x, t.y};
    auto out = t.what == 'd'   ? arbiter.down(id, p)
               : t.what == 'm' ? arbiter.move(id, p)
               : t.what == 'c' ? arbiter.cancel(id)
                               : arbiter.up(id, p);
    for (const InputAction& a : out) game += (game.empty() ? "" : "; ") + platform::scriptLine(a);
  }
  EXPECT_EQ(game, GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, OnePointer,
    testing::Values(
        PointerCase{"mouse hovers, then presses and drags",
                    {{'m', 'M', 1, 2}, {'d', 'M', 1, 2}, {'m', 'M', 3, 4}, {'u', 'M', 3, 4}},
                    "move 1.00 2.00; down 1.00 2.00; move 3.00 4.00; up 3.00 4.00"},
        PointerCase{"a tap beside a resting palm is a tap, and the palm clicks nothing",
                    {{'d', '1', 10, 10}, {'d', '2', 50, 60}, {'u', '2', 50, 60}, {'m', '1', 12, 11}, {'u', '1', 12, 11}},
                    "down 10.00 10.00; cancel; down 50.00 60.00; up 50.00 60.00"},
        PointerCase{"the rubbing finger takes the pointer back from a thumb set down beside it",
                    {{'d', '1', 10, 10}, {'m', '1', 20, 25}, {'d', '2', 70, 80}, {'m', '2', 71, 81},
                     {'m', '1', 40, 25}, {'m', '1', 50, 30}, {'m', '2', 72, 80}, {'u', '2', 72, 80}, {'m', '1', 60, 30}},
                    "down 10.00 10.00; move 20.00 25.00; cancel; down 70.00 80.00; move 71.00 81.00; cancel; down 40.00 25.00; "
                    "move 50.00 30.00; move 60.00 30.00"},
        PointerCase{"when the holder lifts, the next finger that moves carries on",
                    {{'d', '1', 10, 10}, {'d', '2', 100, 100}, {'u', '2', 100, 100}, {'m', '1', 14, 10},
                     {'m', '1', 30, 10}, {'m', '1', 40, 10}},
                    "down 10.00 10.00; cancel; down 100.00 100.00; up 100.00 100.00; down 30.00 10.00; move 40.00 10.00"},
        PointerCase{"a finger the system takes away ends the press without a click",
                    {{'d', '1', 10, 10}, {'c', '1', 0, 0}, {'m', '1', 50, 50}},
                    "down 10.00 10.00; cancel"},
        PointerCase{"the mouse does not hover over a finger that is down",
                    {{'d', '1', 10, 10}, {'m', 'M', 90, 90}, {'u', '1', 10, 10}, {'m', 'M', 90, 90}},
                    "down 10.00 10.00; up 10.00 10.00; move 90.00 90.00"},
        PointerCase{"a move to the same place is no move",
                    {{'m', 'M', 5, 5}, {'m', 'M', 5, 5}},
                    "move 5.00 5.00"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(OnePointerRelease, LetsGoOnceWhenTheWindowLosesFocus) {
  PointerArbiter arbiter;
  arbiter.down(PointerArbiter::kMouse, {4, 5});
  arbiter.down(PointerArbiter::finger(1, 1), {40, 50});
  const auto first = arbiter.release();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(platform::scriptLine(first[0]), "up 40.00 50.00");
  EXPECT_TRUE(arbiter.release().empty());
  EXPECT_TRUE(arbiter.up(PointerArbiter::kMouse, {4, 5}).empty());
  // Forgotten contacts take nothing when they move again.
  EXPECT_TRUE(arbiter.move(PointerArbiter::finger(1, 1), {90, 90}).empty());
}

// Letterbox --------------------------------------------------------------------------------------

struct BoxCase {
  int width, height;
  double scale, left, top;
};

TEST(Letterbox, FitsTheStageAndCentresIt) {
  for (const BoxCase& c : {BoxCase{800, 480, 1, 0, 0}, BoxCase{1600, 960, 2, 0, 0}, BoxCase{1000, 760, 1.25, 0, 80},
                           BoxCase{1280, 480, 1, 240, 0}}) {
    const auto box = platform::Letterbox::fit(c.width, c.height, 800, 480);
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(box.left, c.left) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(box.top, c.top) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, TakesPixelsBackToStagePointsOnTheStage) {
  const auto box = platform::Letterbox::fit(1000, 760, 800, 480);
  const eng::Point p = box.toStage(737, 487);
  EXPECT_DOUBLE_EQ(p.x, 589.6);
  EXPECT_DOUBLE_EQ(p.y, 325.6);
  // In the bars the pointer stays at the stage's edge.
  const eng::Point top = box.toStage(-20, 10);
  EXPECT_DOUBLE_EQ(top.x, 0);
  EXPECT_DOUBLE_EQ(top.y, 0);
  const eng::Point bottom = box.toStage(2000, 750);
  EXPECT_DOUBLE_EQ(bottom.x, 800);
  EXPECT_DOUBLE_EQ(bottom.y, 480);
}

TEST(Letterbox, StagePointsReadBackExactlyFromTheirScriptLine) {
  const auto box = platform::Letterbox::fit(1366, 768, 800, 480);
  for (int px = 0; px < 1366; px += 37) {
    const eng::Point p = box.toStage(px, px * 0.55);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(platform::scriptLine(InputAction::move(p)).c_str(), "move %lf %lf", &x, &y), 2);
    EXPECT_EQ(x, p.x);
    EXPECT_EQ(y, p.y);
  }
}

// Frames -----------------------------------------------------------------------------------------

TEST(FrameClock, CountsWholeFramesAndCarriesTheRest) {
  platform::FrameClock clock(30);
  EXPECT_EQ(clock.due(20), 0);
  EXPECT_EQ(clock.due(20), 1);  // 40 ms: one frame of 33.3, 6.7 carried
  EXPECT_NEAR(clock.untilNext(), 26.67, 0.01);
  EXPECT_EQ(clock.due(70), 2);  // 76.7 ms: two frames, 10 carried
  EXPECT_NEAR(clock.untilNext(), 23.33, 0.01);
}

TEST(FrameClock, AStallCountsAsAQuarterSecond) {
  platform::FrameClock clock(30);
  EXPECT_EQ(clock.due(5000), 7);  // 250 ms
}

// Record -----------------------------------------------------------------------------------------

TEST(InputRecorder, WritesFramesBeforeEachInputAndAtTheEnd) {
  const std::string path = testing::TempDir() + "/desktop_record.txt";
  {
    platform::InputRecorder rec;
    ASSERT_TRUE(rec.open(path));
    rec.setUp("ad supported off");
    for (int i = 0; i < 3; ++i) rec.frameRun();
    rec.input(InputAction::down({1.5, 2.25}));
    rec.input(InputAction::up({1.5, 2.25}));
    rec.frameRun();
    rec.input(InputAction::keyPress(eng::Key::Back));
    rec.input(InputAction::deactivate());
    rec.frameRun();
    rec.frameRun();
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string body = text.str().substr(text.str().find('\n') + 1);  // after the comment
  EXPECT_EQ(body,
            "ad supported off\nframes 3\ndown 1.50 2.25\nup 1.50 2.25\nframes 1\nkey back\napp deactivate\nframes 2\n");
}

// Pictures ---------------------------------------------------------------------------------------

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A PNG of w x h: opaque red, with a half-transparent blue top-left pixel.
std::string png(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(s, appendBytes, &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

// Encodes a w x h JPEG whose every scanline is `row`, in memory.
std::string encodeJpeg(int w, int h, int components, J_COLOR_SPACE space, int quality, bool progressive,
                       std::vector<unsigned char> row) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = components;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

std::string jpeg(int w, int h) {
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  for (int x = 0; x < w; ++x) row[x * 3] = 0, row[x * 3 + 1] = 200, row[x * 3 + 2] = 0;
  return encodeJpeg(w, h, 3, JCS_RGB, 95, false, row);
}

TEST(PictureDecoding, PngGivesStraightRgba) {
  auto img = platform::decodePicture(png(3, 2));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 3);
  EXPECT_EQ(img->height, 2);
  ASSERT_EQ(img->rgba.size(), 3u * 2 * 4);
  EXPECT_EQ(img->rgba[2], 255);  // the blue pixel, not premultiplied
  EXPECT_NEAR(img->rgba[3], 128, 1);
  EXPECT_EQ(img->rgba[4], 255);  // red
  EXPECT_EQ(img->rgba[7], 255);
}

TEST(PictureDecoding, JpegGivesOpaqueRgba) {
  auto img = platform::decodePicture(jpeg(16, 8));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 16);
  EXPECT_EQ(img->height, 8);
  EXPECT_NEAR(img->rgba[1], 200, 4);
  EXPECT_EQ(img->rgba[3], 255);
}

TEST(PictureDecoding, RefusesWhatIsNotASmallPngOrJpeg) {
  const std::string wide = png(platform::kMaxPictureSide + 1, 1);
  const std::string tall = jpeg(1, platform::kMaxPictureSide + 1);
  std::string damaged = jpeg(16, 16);
  damaged.resize(damaged.size() / 3);
  const std::string gif = "GIF89a\x01\x00\x01\x00\x80\x00\x00";
  for (const std::string* bytes : {&wide, &tall, &gif}) EXPECT_FALSE(platform::decodePicture(*bytes));
  EXPECT_FALSE(platform::decodePicture(png(4, 4).substr(0, 40)));
  EXPECT_FALSE(platform::decodePicture(""));
  // A cut JPEG decodes with libjpeg's grey filler or fails; it must not crash either way.
  platform::decodePicture(damaged);
  EXPECT_TRUE(platform::decodePicture(png(platform::kMaxPictureSide, 1)));
}

// A progressive JPEG whose last scan is repeated `repeats` more times: each repeat makes the
// decoder pass over every block again, so a small file asks for minutes of work.
std::string scanBomb(int side, int repeats) {
  const std::vector<unsigned char> row(static_cast<std::size_t>(side), 128);
  const std::string bytes = encodeJpeg(side, side, 1, JCS_GRAYSCALE, 75, true, row);
  const std::size_t lastScan = bytes.rfind("\xff\xda");
  const std::string scan = bytes.substr(lastScan, bytes.size() - 2 - lastScan);  // up to the end marker
  std::string bomb = bytes.substr(0, bytes.size() - 2);
  for (int i = 0; i < repeats; ++i) bomb += scan;
  return bomb + "\xff\xd9";
}

TEST(PictureDecoding, RefusesAJpegOfEndlessScans) {
  // The same picture with its scans as an encoder writes them decodes; with thousands more, the
  // decoder stops counting them and refuses it.
  ASSERT_TRUE(platform::decodePicture(scanBomb(64, 0)));
  EXPECT_FALSE(platform::decodePicture(scanBomb(64, 5000)));
}

TEST(PictureDecoding, StopsWhenCancelled) {
  std::atomic<bool> cancel{true};
  EXPECT_FALSE(platform::decodePicture(png(64, 64), cancel));
  EXPECT_FALSE(platform::decodePicture(jpeg(64, 64), cancel));
  cancel = false;
  EXPECT_TRUE(platform::decodePicture(png(64, 64), cancel));
  EXPECT_TRUE(platform::decodePicture(jpeg(64, 64), cancel));
}

// Sound files --------------------------------------------------------------------------------------

// A WAV of `frames` silent 16-bit mono frames whose data chunk claims `claimed` bytes.
std::string wav(std::uint32_t frames, std::uint32_t claimed) {
  auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::string data(frames * 2, '\0');
  return "RIFF" + le32(36 + claimed) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(22050) + le32(44100) +
         le16(2) + le16(16) + "data" + le32(claimed) + data;
}

// --check-art decodes each sound with the decoder that plays it, so a sound that would fail
// only when played fails the check, naming its file and the sound.
TEST(SoundCheck, NamesEverySoundThatDoesNotDecode) {
  const std::string dir = ::testing::TempDir() + "makeover-sound-check";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/folder.wav");
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    return dir + "/" + name;
  };
  const std::map<std::string, std::string> files = {
      {"Good", put("good.wav", wav(2205, 4410))},
      {"Lying", put("lying.wav", wav(100, 4000000))},
      {"Garbage", put("garbage.wav", std::string(5000, 'x'))},
      {"Empty", put("empty.wav", "")},
      {"Folder", dir + "/folder.wav"},
      // 60 KB of Ogg Vorbis that decodes to half an hour (over 300 MB as the mixer plays it): made
      // from silence by `oggenc -r -B 16 -C 1 -R 4000 -q -1`.
      {"Endless", TEST_SOUNDS_DIR "/half_hour_of_silence.ogg"},
  };
  const std::vector<std::string> faults = platform::undecodableSounds(files);
  for (const char* bad : {"Lying", "Garbage", "Empty", "Folder", "Endless"}) {
    const std::string path = files.at(bad);
    const bool named = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.rfind(path + ": sound " + bad + " does not decode", 0) == 0;
    });
    EXPECT_TRUE(named) << bad;
  }
  EXPECT_EQ(faults.size(), 5u) << "the good sound decodes";
  const std::string endless = files.at("Endless") + ": sound Endless does not decode: it decodes to more than 128 MB";
  EXPECT_NE(std::find(faults.begin(), faults.end(), endless), faults.end()) << "it is refused for its length";
  std::filesystem::remove_all(dir);
}

// Sound ------------------------------------------------------------------------------------------

TEST(MixerSound, WithoutAnAudioDeviceAnswersAsUsualInSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::MixerSound sound(std::map<std::string, std::string>{{"BgMusic", "/nonexistent/bgmusic.wav"}});
  EXPECT_FALSE(sound.audible());
  const auto music = sound.create("BgMusic");
  EXPECT_EQ(music, 1);
  EXPECT_EQ(sound.create("Other"), 2);
  const auto first = sound.play(music, 0, 9999);
  const auto second = sound.play(music, 1500, 0);
  EXPECT_NE(first, 0);
  EXPECT_NE(second, first);
  sound.stop(first);
  sound.setVolume(0.5);
}

// One second of a quiet tone, as 16-bit stereo at 44.1 kHz.
std::string writeTone(const std::string& path) {
  const std::uint32_t rate = 44100, frames = rate, dataBytes = frames * 4;
  std::string w = "RIFF";
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i) & 255); };
  auto u16 = [&](std::uint16_t v) { w += static_cast<char>(v & 255); w += static_cast<char>(v >> 8); };
  u32(36 + dataBytes);
  w += "WAVEfmt ";
  u32(16); u16(1); u16(2); u32(rate); u32(rate * 4); u16(4); u16(16);
  w += "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>((i / 50) % 2 ? 800 : -800));
    u16(v);
    u16(v);
  }
  std::ofstream(path, std::ios::binary) << w;
  return path;
}

TEST(MixerSound, PlaysFromAPositionAndStopsThatPlayback) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string tone = writeTone(testing::TempDir() + "/desktop_tone.wav");
  platform::MixerSound sound(std::map<std::string, std::string>{{"Tone", tone}});
  ASSERT_TRUE(sound.audible());
  const auto id = sound.create("Tone");
  const auto near = sound.play(id, 0, 2);
  const auto late = sound.play(id, 900, 0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  sound.stop(near);
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound.stop(near);  // a playback stopped twice stops nothing else
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound.stop(late);
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.play(id, 5000, 0);  // past the end: nothing to hear
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// A pack that was never checked may still hold a sound that decodes to half an hour: the game
// does not decode it whole, plays nothing of it, and says so, while its other sounds play.
TEST(MixerSound, PlaysNothingOfASoundThatDecodesTooLong) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string endless = TEST_SOUNDS_DIR "/half_hour_of_silence.ogg";
  const std::string tone = writeTone(testing::TempDir() + "/desktop_tone_beside.wav");
  testing::internal::CaptureStderr();
  {
    platform::MixerSound sound(std::map<std::string, std::string>{{"Endless", endless}, {"Tone", tone}});
    ASSERT_TRUE(sound.audible());
    sound.play(sound.create("Endless"), 0, 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    sound.play(sound.create("Tone"), 0, 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot play " + endless + ": it decodes to more than 128 MB"), std::string::npos) << said;
}

}  // namespace
