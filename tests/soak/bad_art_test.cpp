// Broken art packs of every kind are refused whole, with a message that names the file and the
// element at fault. Each case breaks a fresh copy of the engine's test pack in one way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "platform/common/svg_decoder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each case is a label, a function that spoils a pack, and the fragments expected in the loader's
// answer. The fixture copies the test pack to a folder of its own and parses the manifest; the
// test then lets the case change that JSON, the files on disk, or both, writes the JSON back if it
// changed, and loads the folder. A case passes when no pack comes back, each message starts with
// the manifest's path, and a single message holds all the fragments.
struct BadPack {
  // Serves both as the label in failure output and, with punctuation and blanks turned into
  // underscores, as the test's name. Labels must therefore still differ after that replacement.
  const char* what;
  // Gets the parsed manifest and the folder of the copy. A case that replaces or removes
  // manifest.json itself must leave the JSON alone, because a changed JSON is written over that
  // path afterwards.
  std::function<void(json& manifest, const fs::path& dir)> breakIt;
  std::vector<std::string> named;  // one message must hold every one of these
};

// The layer index counts from 0 while the loader's messages count from 1, so spans(m, "Root", 11)
// is what a message calls "layer 12". The result refers into m, so edits through it change the
// manifest. A misspelt symbol would not fail here: operator[] on a non-const json adds missing
// keys, and the case would then test something else.
json& spans(json& m, const char* symbol, int layer) { return m["symbols"][symbol]["layers"][layer]["spans"]; }
// The first span of the layer, which messages call "span 1".
json& span(json& m, const char* symbol, int layer) { return spans(m, symbol, layer)[0]; }
// Replaces the file's whole content. Binary mode and the string's own length keep bytes such as
// \r\n and \0 as given. The temporary stream closes at the end of the statement, so the text is on
// disk before the loader runs. The folder must already exist, since a stream does not create one.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
// Only the opening tag: each user adds its content and, where the case needs it, the closing tag.
// It is a plain char pointer, so one side of a + must first be made a std::string.
const char* kSvgHead = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";

// The list is built at the first call and lives to the end of the program, so references into it
// stay valid. A case's position is its test parameter, and a case inserted in the middle shifts
// the numbers of those after it, though not their names.
const std::vector<BadPack>& badPacks() {
  static const std::vector<BadPack> cases = {
      {"a symbol that contains itself",
       [](json& m, const fs::path&) {
         // The braces matter: inside "spans" the outer pair is the array, the next the span
         // object, the innermost its key and value pairs. With one pair fewer, "spans" would
         // become an object and the case would fail for another reason.
         m["symbols"]["Box"]["layers"].push_back({{"name", "me"}, {"spans", {{{"frames", {1, 2}}, {"symbol", "Box"}, {"name", "again"}}}}});
       },
       {"symbol Box, layer 2 (me), span 1 (again)", "contains itself: Box > Box"}},
      {"two symbols that contain each other",
       [](json& m, const fs::path&) {
         // Only half of the loop is added here; the other half is in the test pack, where Tool's
         // layer "tip" places Disc. The expected message therefore points at Tool, where the walk
         // from Disc gets back to Disc, and not at the layer added here.
         m["symbols"]["Disc"]["layers"].push_back({{"name", "loop"}, {"spans", {{{"frames", {1, 1}}, {"symbol", "Tool"}}}}});
       },
       {"symbol Tool, layer 2 (tip), span 1 (tip)", "contains itself: Disc > Tool > Disc"}},
      {"no manifest", [](json&, const fs::path& d) { fs::remove(d / "manifest.json"); }, {"manifest.json", "cannot be read"}},
      {"a number too large to hold",
       [](json&, const fs::path& d) { write(d / "manifest.json", "{\"format\": 1e999999}"); },
       {"manifest.json", "not valid JSON", "number overflow"}},
      {"a manifest that is not an object", [](json& m, const fs::path&) { m = json::array({1, 2}); }, {"must be a JSON object"}},
      {"another format", [](json& m, const fs::path&) { m["format"] = 2; }, {"\"format\" must be 1"}},
      {"no format", [](json& m, const fs::path&) { m.erase("format"); }, {"missing \"format\""}},
      {"a stage that is not an object", [](json& m, const fs::path&) { m["stage"] = 800; }, {"\"stage\" must be an object"}},
      {"a stage without size", [](json& m, const fs::path&) { m["stage"]["width"] = -800; }, {"stage", "must be positive"}},
      {"a frame rate out of range", [](json& m, const fs::path&) { m["fps"] = 500; }, {"\"fps\" must lie between 1 and 120"}},
      {"an undefined root", [](json& m, const fs::path&) { m["root"] = "Nope"; }, {"root symbol \"Nope\" is not defined"}},
      {"no root", [](json& m, const fs::path&) { m.erase("root"); }, {"missing \"root\""}},
      {"sounds that are not an object", [](json& m, const fs::path&) { m["sounds"] = json::array(); }, {"\"sounds\" must be an object"}},
      {"a missing sound file", [](json& m, const fs::path&) { m["sounds"]["BgMusic"] = "sounds/none.wav"; },
       {"sound BgMusic", "sounds/none.wav", "cannot be read"}},
      {"a sound outside the pack", [](json& m, const fs::path&) { m["sounds"]["BgMusic"] = "../../etc/passwd"; },
       {"sound BgMusic", "inside the pack"}},
      {"a sound that is not a path", [](json& m, const fs::path&) { m["sounds"]["BgMusic"] = 7; }, {"sound BgMusic", "must be a file path"}},
      {"symbols that are not an object", [](json& m, const fs::path&) { m["symbols"] = "all"; }, {"\"symbols\" must be an object"}},
      {"a symbol that is not an object", [](json& m, const fs::path&) { m["symbols"]["Disc"] = 3; }, {"symbol Disc", "must be an object"}},
      {"no frames", [](json& m, const fs::path&) { m["symbols"]["Step"]["frames"] = 0; }, {"symbol Step", "\"frames\" must be at least 1"}},
      {"stops that are not a list", [](json& m, const fs::path&) { m["symbols"]["Box"]["stops"] = 1; }, {"symbol Box", "\"stops\" must be an array"}},
      {"a stop past the last frame", [](json& m, const fs::path&) { m["symbols"]["Box"]["stops"] = {1, 5}; },
       {"symbol Box", "stop 5 is not a frame of this symbol (1..2)"}},
      {"no layers", [](json& m, const fs::path&) { m["symbols"]["Disc"].erase("layers"); }, {"symbol Disc", "missing \"layers\""}},
      {"a layer that is not an object", [](json& m, const fs::path&) { m["symbols"]["Disc"]["layers"][0] = "look"; },
       {"symbol Disc, layer 1", "must be an object"}},
      {"spans that are not a list", [](json& m, const fs::path&) { m["symbols"]["Disc"]["layers"][0]["spans"] = 1; },
       {"symbol Disc, layer 1 (look)", "\"spans\" must be an array"}},
      {"a span that is not an object", [](json& m, const fs::path&) { spans(m, "Disc", 0)[0] = 1; },
       {"symbol Disc, layer 1 (look), span 1", "must be an object"}},
      {"a name that is not text", [](json& m, const fs::path&) { span(m, "Disc", 0)["name"] = 4; },
       {"symbol Disc, layer 1 (look), span 1", "\"name\" must be a string"}},
      {"frames that are not a range", [](json& m, const fs::path&) { span(m, "Disc", 0)["frames"] = {1}; },
       {"symbol Disc, layer 1 (look), span 1", "[first, last] frame numbers"}},
      {"a span that places two things", [](json& m, const fs::path&) { span(m, "Disc", 0)["symbol"] = "Box"; },
       {"symbol Disc, layer 1 (look), span 1", "exactly one of"}},
      {"a span that places nothing", [](json& m, const fs::path&) { span(m, "Disc", 0).erase("picture"); },
       {"symbol Disc, layer 1 (look), span 1", "exactly one of"}},
      {"overlapping spans",
       [](json& m, const fs::path&) { spans(m, "Step", 0).push_back({{"frames", {3, 4}}, {"picture", "pictures/dot.svg"}}); },
       {"symbol Step, layer 1 (look), span 2", "overlaps the span before it"}},
      {"a picture that is not a path", [](json& m, const fs::path&) { span(m, "Disc", 0)["picture"] = true; },
       {"symbol Disc, layer 1 (look), span 1", "\"picture\" must be a file path"}},
      {"an absolute picture path", [](json& m, const fs::path&) { span(m, "Disc", 0)["picture"] = "/etc/passwd"; },
       {"symbol Disc", "\"/etc/passwd\" must stay inside the pack"}},
      {"a picture path with backslashes", [](json& m, const fs::path&) { span(m, "Disc", 0)["picture"] = "pictures\\disc.svg"; },
       {"symbol Disc", "must stay inside the pack"}},
      {"a picture that is a folder", [](json& m, const fs::path&) { span(m, "Disc", 0)["picture"] = "pictures"; },
       {"symbol Disc", "pictures"}},
      {"an empty picture", [](json&, const fs::path& d) { write(d / "pictures/disc.svg", ""); },
       {"symbol Disc", "pictures/disc.svg", "not a usable SVG"}},
      {"a picture of binary junk", [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string("\x89PNG\r\n\x1a\n\0\0", 10)); },
       {"symbol Disc", "pictures/disc.svg", "not a usable SVG"}},
      {"a picture with an embedded image",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<image href='x.png' width='9' height='9'/></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "embedded images, scripts and foreign objects are not allowed"}},
      {"a picture with a script",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<script>alert(1)</script></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "embedded images, scripts and foreign objects are not allowed"}},
      {"a picture larger than allowed",
       [](json&, const fs::path& d) {
         // The viewBox alone breaks the limit: 100000 wide against 4096, with a height of 10 and a
         // small rectangle that are both fine. It shows that the declared size counts, not what is
         // drawn.
         write(d / "pictures/disc.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100000 10'><rect width='9' height='9'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "larger than 4096"}},
      {"an alpha above 1", [](json& m, const fs::path&) { span(m, "Disc", 0)["alpha"] = 2; }, {"symbol Disc", "\"alpha\" must lie between 0 and 1"}},
      {"a position that is not a number", [](json& m, const fs::path&) { span(m, "Disc", 0)["x"] = "left"; },
       {"symbol Disc, layer 1 (look), span 1", "\"x\" must be a number"}},
      {"visible that is not true or false", [](json& m, const fs::path&) { span(m, "Disc", 0)["visible"] = "yes"; },
       {"symbol Disc", "\"visible\" must be true or false"}},
      {"pointer that is not true or false", [](json& m, const fs::path&) { span(m, "Disc", 0)["pointer"] = 1; },
       {"symbol Disc", "\"pointer\" must be true or false"}},
      {"a tint that is not a colour", [](json& m, const fs::path&) { span(m, "Disc", 0)["tint"] = "red"; },
       {"symbol Disc", "\"tint\" must be a colour \"#RRGGBB\", not \"red\""}},
      {"keys that are not a list", [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = 3; }, {"symbol Step", "\"keys\" must be an array"}},
      {"a key without a frame", [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"x", 3}}}; },
       {"symbol Step", "each tween key needs an integer \"frame\""}},
      {"a key outside its span", [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"frame", 9}, {"x", 3}}}; },
       {"symbol Step", "tween key frame 9 must come after frame 1 and within the span"}},
      {"keys out of order",
       [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"frame", 4}, {"x", 3}}, {{"frame", 3}, {"x", 1}}}; },
       {"symbol Step", "tween key frame 3 must come after frame 4"}},
      {"a key value that is not a number", [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"frame", 4}, {"x", "far"}}}; },
       {"symbol Step", "tween key \"x\" must be a number"}},
      {"a symbol name that is not text", [](json& m, const fs::path&) { span(m, "Root", 1)["symbol"] = 5; },
       {"symbol Root, layer 2 (box), span 1 (box)", "\"symbol\" must be a symbol name"}},
      {"a text field that is not an object", [](json& m, const fs::path&) { span(m, "Root", 11)["text"] = "0"; },
       {"symbol Root, layer 12 (count), span 1 (count)", "\"text\" must be an object"}},
      {"a text alignment that is not one", [](json& m, const fs::path&) { span(m, "Root", 11)["text"]["align"] = "middle"; },
       {"symbol Root, layer 12 (count), span 1 (count), text", "\"align\" must be left, center or right"}},
      {"a text colour that is not one", [](json& m, const fs::path&) { span(m, "Root", 11)["text"]["colour"] = "#12345"; },
       {"span 1 (count), text", "\"colour\" must be a colour"}},
      {"a text size that is not a number", [](json& m, const fs::path&) { span(m, "Root", 11)["text"]["size"] = "big"; },
       {"span 1 (count), text", "\"size\" must be a number"}},
      // Files that are not pictures or sounds of the pack: each must be refused before it is read.
      {"a picture that is a link out of the pack",
       [](json&, const fs::path& d) {
         // The target is a well-formed picture, so the refusal has to come from where the link
         // leads and not from what it holds. Its name is built from the copy's folder name, which
         // keeps it apart from those of other cases and runs.
         write(d.parent_path() / (d.filename().string() + "-outside.svg"), std::string(kSvgHead) + "<rect width='9' height='9'/></svg>");
         // The old picture has to go first: create_symlink throws if the path exists.
         fs::remove(d / "pictures/disc.svg");
         // The target is given with its full folder, because a relative one would be resolved from
         // inside pictures/.
         fs::create_symlink(d.parent_path() / (d.filename().string() + "-outside.svg"), d / "pictures/disc.svg");
       },
       {"symbol Disc", "pictures/disc.svg", "is a link out of the pack"}},
      {"a picture that is a link to /dev/zero",
       [](json&, const fs::path& d) {
         fs::remove(d / "pictures/disc.svg");
         // /dev/zero never ends, so a loader that read it to the end before checking would not
         // return. The expected message is the one about links, not the one about regular files.
         fs::create_symlink("/dev/zero", d / "pictures/disc.svg");
       },
       {"symbol Disc", "pictures/disc.svg", "is a link out of the pack"}},
      {"a picture folder that is a link out of the pack",
       [](json& m, const fs::path& d) {
         // Here the link is a folder in the middle of the path. "elsewhere/hostname" is relative
         // and has no "..", so a check of the text alone would let it pass; the links have to be
         // resolved to see that it leaves the pack.
         fs::create_symlink("/etc", d / "elsewhere");
         span(m, "Disc", 0)["picture"] = "elsewhere/hostname";
       },
       {"symbol Disc", "elsewhere/hostname", "is a link out of the pack"}},
      {"a picture that is a FIFO",
       [](json&, const fs::path& d) {
         // Opening a FIFO to read blocks until something opens it to write, and nothing does here.
         // The loader must look at the file's type before it opens it, or this test hangs. The
         // picture is removed first because mkfifo fails on an existing path.
         fs::remove(d / "pictures/disc.svg");
         ::mkfifo((d / "pictures/disc.svg").c_str(), 0644);
       },
       {"symbol Disc", "pictures/disc.svg", "is not a regular file"}},
      {"a picture larger than any the pack may hold",
       [](json&, const fs::path& d) { fs::resize_file(d / "pictures/disc.svg", 1024LL * 1024 * 1024); },  // sparse: 1 GB of nothing
       {"symbol Disc", "pictures/disc.svg", "is larger than"}},
      {"a manifest that is a FIFO",
       [](json&, const fs::path& d) {
         // The JSON stays unchanged so that the test does not write the manifest again: opening
         // the FIFO for writing would block with no reader at the other end.
         fs::remove(d / "manifest.json");
         ::mkfifo((d / "manifest.json").c_str(), 0644);
       },
       {"manifest.json", "is not a regular file"}},
      {"a sound that is a folder",
       [](json& m, const fs::path& d) {
         // Creates sounds/ if needed and, inside it, a folder that bears the name of a sound file.
         fs::create_directories(d / "sounds/tap.wav");
         // This case changes both the disk and the JSON, so the manifest is written again after
         // the folder exists.
         m["sounds"]["BgMusic"] = "sounds/tap.wav";
       },
       {"sound BgMusic", "sounds/tap.wav", "is a folder"}},
      {"a sound that is a FIFO",
       [](json& m, const fs::path& d) {
         // mkfifo does not create parent folders, and create_directories does no harm if this one
         // is already there.
         fs::create_directories(d / "sounds");
         ::mkfifo((d / "sounds/tap.wav").c_str(), 0644);
         m["sounds"]["BgMusic"] = "sounds/tap.wav";
       },
       {"sound BgMusic", "sounds/tap.wav", "is not a regular file"}},
      {"a sound that is a link to a device",
       [](json& m, const fs::path& d) {
         fs::create_directories(d / "sounds");
         // As with the picture linked to /dev/zero, the refusal must come before reading and is
         // reported as a link, not as a wrong file type.
         fs::create_symlink("/dev/zero", d / "sounds/tap.wav");
         m["sounds"]["BgMusic"] = "sounds/tap.wav";
       },
       {"sound BgMusic", "sounds/tap.wav", "is a link out of the pack"}},
      // Pictures that are not self-contained, judged as XML.
      {"a picture with a document type (billion laughs)",
       [](json&, const fs::path& d) {
         // Each entity repeats the one before: a is 10 characters, b ten times a, which is 100,
         // and c ten times b, which is 1000. That is small enough to expand without trouble, so
         // the case rests on the document type being refused and not on a limit being hit.
         write(d / "pictures/disc.svg",
               "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
               "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>" + std::string(kSvgHead) + "<text>&c;</text></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "no DTD, no entities"}},
      {"a picture whose entity spells an image",
       [](json&, const fs::path& d) {
         // &#60; and &#62; stand for < and >, so the entity turns into an image element when &pic;
         // is expanded. The text of the file never holds "<image", and a plain search for that tag
         // would miss it.
         write(d / "pictures/disc.svg",
               "<!DOCTYPE svg [<!ENTITY pic '&#60;image href=\"data:image/png;base64,iVBORw0KGgo=\" width=\"9\" height=\"9\"/&#62;'>]>" +
                   std::string(kSvgHead) + "&pic;</svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "no DTD, no entities"}},
      {"a picture with an undefined entity",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<text>&nbsp;</text></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "the entity &nbsp; is not allowed"}},
      {"a picture whose link hides behind character references",
       [](json&, const fs::path& d) {
         // &#104; is the letter h, so the attribute reads as an http address once the XML is
         // parsed. The check has to judge the value after character references are resolved, not
         // the raw text.
         write(d / "pictures/disc.svg", std::string(kSvgHead) + "<defs/><use href='&#104;ttp://example.com/a.svg#x'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "refers to something outside itself"}},
      {"a picture that uses another file",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<use xlink:href='dot.svg#d'/></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "refers to something outside itself"}},
      {"a picture that fills from another address",
       [](json&, const fs::path& d) {
         // CSS ignores the case of function names and allows blanks and quotes inside the
         // brackets, so a search for "url(http" would not find this one.
         write(d / "pictures/disc.svg", std::string(kSvgHead) + "<rect width='9' height='9' style='fill: URL( \"http://example.com/p\" )'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "url(...) must point inside the picture"}},
      {"a picture whose style sheet imports another",
       [](json&, const fs::path& d) {
         // CDATA hides its content from the XML parser's markup rules but it is still the text of
         // the style element, so the style check has to cover such sections too.
         write(d / "pictures/disc.svg", std::string(kSvgHead) + "<style><![CDATA[@import 'http://example.com/a.css';]]></style><rect width='9' height='9'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "@import is not allowed"}},
      {"a picture with an escaped url in its style sheet",
       [](json&, const fs::path& d) {
         // The file holds u\72l, and \72 is the CSS escape for r, so a style parser reads url. The
         // expected message refuses the escape itself; nothing has to be decoded to find the
         // address.
         write(d / "pictures/disc.svg", std::string(kSvgHead) + "<style>rect { fill: u\\72l(http://example.com/p) }</style><rect width='9' height='9'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "escapes in style text are not allowed"}},
      {"a picture with an event handler",
       [](json&, const fs::path& d) {
         // Spells out its own root tag instead of using kSvgHead because the handler has to sit on
         // the svg element itself.
         write(d / "pictures/disc.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' onload='alert(1)'><rect width='9' height='9'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "event handler onload", "no scripts"}},
      {"a picture with a style sheet instruction",
       [](json&, const fs::path& d) {
         // The instruction stands before the root element, so a check that walked only the
         // elements of the picture would not meet it.
         write(d / "pictures/disc.svg", "<?xml-stylesheet href='http://example.com/a.css'?>" + std::string(kSvgHead) + "<rect width='9' height='9'/></svg>");
       },
       {"symbol Disc", "pictures/disc.svg", "processing instructions"}},
      {"a picture with a script in another namespace",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<h:script xmlns:h='http://www.w3.org/1999/xhtml'>x</h:script></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "embedded images, scripts and foreign objects are not allowed"}},
      {"a picture that is not well-formed",
       [](json&, const fs::path& d) { write(d / "pictures/disc.svg", std::string(kSvgHead) + "<g><rect width='9' height='9'/></svg>"); },
       {"symbol Disc", "pictures/disc.svg", "does not close the open element"}},
      // Numbers beyond what the game can hold.
      {"frames beyond a 32-bit count", [](json& m, const fs::path&) { m["symbols"]["Step"]["frames"] = 4294967298LL; },
       {"symbol Step", "\"frames\" must be at most 100000"}},
      {"frames just beyond an int", [](json& m, const fs::path&) { m["symbols"]["Step"]["frames"] = 2147483648LL; },
       {"symbol Step", "\"frames\" must be at most 100000"}},
      {"a span that ends beyond a 32-bit count", [](json& m, const fs::path&) { span(m, "Step", 0)["frames"] = {2, 4294967298LL}; },
       {"symbol Step, layer 1 (look), span 1", "frame range [2, 4294967298] is out of bounds"}},
      {"a stop beyond a 32-bit count", [](json& m, const fs::path&) { m["symbols"]["Box"]["stops"] = {4294967297LL}; },
       {"symbol Box", "stop 4294967297 is not a frame of this symbol"}},
      {"a key frame beyond a 32-bit count",
       [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"frame", 4294967300LL}, {"x", 3}}}; },
       {"symbol Step", "tween key frame 4294967300 must come after frame 1"}},
      {"a scale of -1e308", [](json& m, const fs::path&) { span(m, "Disc", 0)["scale"] = -1e308; },
       {"symbol Disc, layer 1 (look), span 1", "\"scale\" must lie between -1000 and 1000"}},
      {"a position of 1e308", [](json& m, const fs::path&) { span(m, "Disc", 0)["x"] = 1e308; },
       {"symbol Disc, layer 1 (look), span 1", "\"x\" must lie between -100000 and 100000"}},
      {"a key position of 1e308", [](json& m, const fs::path&) { span(m, "Step", 0)["keys"] = {{{"frame", 4}, {"y", 1e308}}}; },
       {"symbol Step", "tween key \"y\" must lie between -100000 and 100000"}},
      {"a negative text size", [](json& m, const fs::path&) { span(m, "Root", 11)["text"]["size"] = -20; },
       {"span 1 (count), text", "\"size\" must lie between"}},
      {"a stage of 1e308", [](json& m, const fs::path&) { m["stage"]["width"] = 1e308; }, {"stage", "must be at most 100000"}},
  };
  return cases;
}

// The parameter is an index into badPacks(). It picks the case, makes the folder unique and,
// through the name function below, gives the test its name.
class BadArt : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    // The process number keeps runs at the same time apart, and the index keeps cases apart: case
    // 3 in process 4242 works in makeover-bad-art-4242-3.
    dir_ = fs::temp_directory_path() / ("makeover-bad-art-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    // A run that was killed may have left a folder of this name. Copying over it would throw at
    // the first file that exists, since no overwrite option is given. A missing folder is no error
    // here.
    fs::remove_all(dir_);
    fs::copy(TEST_PACK_DIR, dir_, fs::copy_options::recursive);
    std::ifstream in(dir_ / "manifest.json");
    manifest_ = json::parse(in);
  }
  // Also runs after a failed ASSERT in the test body. remove_all deletes a symbolic link and not
  // what it points to, which matters for the cases that link to /etc and /dev/zero.
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  // The manifest as parsed from the copy; breakIt edits this object, and the file follows only
  // when the test writes it back.
  json manifest_;
};

TEST_P(BadArt, IsRefusedNamingTheFileAndTheElement) {
  const BadPack& c = badPacks()[GetParam()];
  // Written before the case runs, so that a case which removes or replaces manifest.json has the
  // last word.
  std::ofstream(dir_ / "manifest.json") << manifest_.dump(1);
  // A full copy, kept to tell whether the case touched the JSON.
  const json before = manifest_;
  c.breakIt(manifest_, dir_);  // breaks the manifest as JSON, or the files themselves
  // Writing regardless would undo the cases that work on the file: "no manifest" would get its
  // manifest back, and the FIFO in its place would block the test.
  if (manifest_ != before) std::ofstream(dir_ / "manifest.json") << manifest_.dump(1);
  platform::SvgDecoder decoder;
  const eng::LoadResult r = eng::loadArtPack(dir_.string(), decoder);
  // Not fatal, so that the messages are still checked and shown when a pack comes back by mistake.
  EXPECT_FALSE(r.pack) << c.what << ": the pack was accepted";
  ASSERT_FALSE(r.errors.empty()) << c.what;
  const std::string manifestPath = (dir_ / "manifest.json").string();
  bool found = false;
  for (const std::string& e : r.errors) {
    // rfind with position 0 can match only at the start, so this is a "starts with" test. It holds
    // for each message, even when the fault lies in a picture or a sound.
    EXPECT_EQ(e.rfind(manifestPath, 0), 0u) << c.what << ": the message does not start with the file: " << e;
    bool all = true;
    // The fragments must meet in one message. For "a missing sound file", one message with "sound
    // BgMusic" and another with "cannot be read" would not do. Further messages beside the
    // matching one are allowed.
    for (const std::string& part : c.named) all = all && e.find(part) != std::string::npos;
    found = found || all;
  }
  std::string all;
  for (const std::string& e : r.errors) all += "\n  " + e;
  EXPECT_TRUE(found) << c.what << ": no message names all of what it should; the messages:" << all;
}

// The end of the range is not included, so the indices run from 0 to size - 1 and a case added to
// the list becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(EveryKind, BadArt, ::testing::Range<std::size_t>(0, badPacks().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique. "a scale of -1e308" becomes
                           // "a_scale_of__1e308", with two underscores for the blank and the minus
                           // sign.
                           std::string n = badPacks()[i.param].what;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A pack whose symbols nest deeply but never loop still loads and starts.
TEST(BadArtNesting, DeepButFiniteNestingIsAccepted) {
  const fs::path dir = fs::temp_directory_path() / ("makeover-deep-art-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(TEST_PACK_DIR, dir, fs::copy_options::recursive);
  json m;
  // Read in full before the same path is opened for writing below, which empties the file.
  std::ifstream(dir / "manifest.json") >> m;
  // Builds a chain: N0 places N1, and so on up to N49, which places Disc and so ends it. With Root
  // above and Disc below, that is 52 symbols deep with none repeated, so a loader that took mere
  // depth for a loop would fail here.
  for (int i = 0; i < 50; ++i)
    m["symbols"]["N" + std::to_string(i)] = {
        {"frames", 1},
        {"layers", {{{"name", "in"}, {"spans", {{{"frames", {1, 1}}, {"symbol", i == 49 ? "Disc" : "N" + std::to_string(i + 1)}}}}}}}};
  // Hooks the chain into Root; without this nothing would place N0 and the scene would never build
  // it. The span covers frame 1, so the clip is due as soon as the scene starts.
  m["symbols"]["Root"]["layers"].push_back({{"name", "deep"}, {"spans", {{{"frames", {1, 1}}, {"symbol", "N0"}, {"name", "deep"}}}}});
  std::ofstream(dir / "manifest.json") << m.dump();
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(dir.string(), decoder);
  // Fatal, because the pack is dereferenced next. The first message is shown if there is one.
  ASSERT_TRUE(r.pack) << (r.errors.empty() ? "" : r.errors[0]);
  eng::Scene scene(*r.pack);
  // Loading alone does not prove that the nested clips can be built, so the scene is started and
  // the top of the chain looked up by its span's name.
  EXPECT_NE(scene.start().findPath("deep"), nullptr);
  fs::remove_all(dir);
}

}  // namespace
