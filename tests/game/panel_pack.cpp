/*
 * Builds an art pack on disk: four SVG pictures and a JSON manifest whose symbols place them on an
 * 800 by 480 stage. Small helpers nest into one another: a picture or an instance becomes a span,
 * a span a layer, and layers a symbol. One builder lays out all three panels from those, its flags
 * choosing the lipstick and hair extras. Instances refer to symbols by name, so each name used
 * must also be a key in the symbol table.
 */
#include "panel_pack.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json pic(const char* file, double x, double y, double scale = 1) {
  return {{"frames", {1, 1}}, {"picture", std::string("pictures/") + file}, {"x", x}, {"y", y}, {"scale", scale}};
}

// The last argument is the final frame of the span, not a count for the placed symbol; the parents
// built here have one frame, so it stays 1.
json inst(const std::string& symbol, const std::string& name, double x, double y, int frames = 1) {
  return {{"frames", {1, frames}}, {"symbol", symbol}, {"name", name}, {"x", x}, {"y", y}};
}

json layer(json span) { return {{"name", "l"}, {"spans", json::array({std::move(span)})}}; }

json symbol(int frames, json layers) {
  json s = {{"frames", frames}, {"layers", std::move(layers)}};
  // A symbol of several frames gets a stop on each of them, so 5 frames give stops 1, 2, 3, 4, 5;
  // a single frame gets no such key.
  if (frames > 1) {
    s["stops"] = json::array();
    for (int f = 1; f <= frames; ++f) s["stops"].push_back(f);
  }
  return s;
}

// A panel: painting area at (200,200) 100 wide, mask at (220,220) 60 wide, swatches from x 500.
json panel(const std::string& prefix, int swatches, const std::string& reset, bool lipstick, bool hair) {
  json layers = json::array();
  // Each call appends a layer of its own, so the order of the calls is the order of the layers,
  // with the brush last.
  auto add = [&](json s) { layers.push_back(layer(std::move(s))); };
  if (hair) {
    add(inst("Frames7", "peruca", 200, 200, 1));
    add(inst("Frames7", "lumini", 200, 200, 1));
    add(inst("Frames7", "masca", 220, 220, 1));
    add(inst("Frames7", "hit_area", 200, 200, 1));
  } else {
    add(inst("Square", "hit_area", 200, 200));
    json m = inst("Square", "masca", 220, 220);
    // The square picture is 100 wide, so 0.6 makes the mask span 220 to 280, inside the area's 200
    // to 300.
    m["scale"] = 0.6;
    m["pointer"] = false;
    add(m);
  }
  if (lipstick) {
    json t = inst("Frames13", "textura_ruj_holder", 200, 200);
    t["pointer"] = false;
    add(t);
    add(inst("Star", "stea", 250, 250));
  }
  add(inst("Square", "suport", 480, 20));
  // Six to a row, 40 apart, which leaves gaps of 10 between 30-unit swatches. Number 8 has column
  // 7 % 6 = 1 and row 7 / 6 = 1, so it lands at (540, 80); the division must stay integer and come
  // before the multiplication.
  for (int n = 1; n <= swatches; ++n) add(inst("Swatch", prefix + std::to_string(n), 500 + (n - 1) % 6 * 40, 40 + (n - 1) / 6 * 40));
  add(inst("Swatch", reset, 700, 400));
  if (lipstick) {
    add(inst("Swatch", "suport_textura_ruj", 480, 300));
    for (int n = 1; n <= 12; ++n) add(inst("Swatch", "textura_ruj" + std::to_string(n), 500 + (n - 1) % 6 * 40, 300 + (n - 1) / 6 * 40));
    // Set 40 to the right of the other reset, so the two do not overlap.
    add(inst("Swatch", "reset_textura_ruj", 740, 400));
  }
  if (hair)
    for (int n = 1; n <= 3; ++n) add(inst("Swatch", "marime" + std::to_string(n), 500 + n * 40, 440));
  add(inst("Empty", "cp", 0, 0));
  // The lipstick brush carries a cursor of 21 frames, as many as that panel has swatches; the
  // plain brush has a fixed tip.
  json brush = inst(lipstick ? "LipBrush" : "Brush", "pensula", 100, 420);
  brush["pointer"] = false;
  add(brush);
  return symbol(1, layers);
}

void svg(const fs::path& dir, const char* name, const char* body, const char* box) {
  std::ofstream(dir / "pictures" / name) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << box
                                         << "'>" << body << "</svg>";
}

}  // namespace

fs::path writePanelPack() {
  // The process id keeps test processes running side by side out of each other's folders; a second
  // call in one process reuses the path and starts it afresh.
  const fs::path dir = fs::temp_directory_path() / ("makeover-panels-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Must come before the pictures are written, as opening a file does not create its folder.
  fs::create_directories(dir / "pictures");
  svg(dir, "square.svg", "<rect width='100' height='100' fill='#fff'/>", "0 0 100 100");
  svg(dir, "swatch.svg", "<rect width='30' height='30' fill='#f0f'/>", "0 0 30 30");
  // The view box is centred on the origin, so the circle is drawn around the point where the tip
  // is placed.
  svg(dir, "tip.svg", "<circle r='8' fill='#fff'/>", "-8 -8 16 16");
  svg(dir, "back.svg", "<rect width='800' height='480' fill='#fde'/>", "0 0 800 480");
  // Star and Frames13 show nothing on frame 1; the latter's frames 2 to 13 match the twelve
  // textures in number.
  json symbols = {
      {"Root", symbol(1, json::array({layer(pic("back.svg", 0, 0)), layer(inst("Symbol13copy_376", "machiaj", 0, 0)),
                                      layer(inst("Symbol104_427", "ruj_holder", 0, 0)),
                                      layer(inst("Symbol210_509", "hairstyle_holder", 0, 0))}))},
      {"Square", symbol(1, json::array({layer(pic("square.svg", 0, 0))}))},
      {"Swatch", symbol(1, json::array({layer(pic("swatch.svg", 0, 0))}))},
      {"Empty", symbol(1, json::array())},
      {"Star", symbol(5, json::array({layer({{"frames", {2, 5}}, {"picture", "pictures/tip.svg"}})}))},
      {"Frames7", symbol(7, json::array({layer({{"frames", {1, 7}}, {"picture", "pictures/square.svg"}})}))},
      {"Frames13", symbol(13, json::array({layer({{"frames", {2, 13}}, {"picture", "pictures/tip.svg"}})}))},
      {"Brush", symbol(1, json::array({layer(pic("square.svg", 0, -40, 0.4)), layer(inst("Tip", "varf_machiaj", 0, 0))}))},
      {"LipBrush", symbol(1, json::array({layer(pic("square.svg", 0, -40, 0.4)),
                                          layer(inst("Cursor21", "ruj_cursor", 0, 0, 1))}))},
      {"Cursor21", symbol(21, json::array({layer({{"frames", {1, 21}}, {"picture", "pictures/tip.svg"}})}))},
      {"Tip", symbol(1, json::array({layer(pic("tip.svg", 0, 0))}))},
      {"Symbol13copy_376", panel("machiaj", 24, "reset_machiaj", false, false)},
      {"Symbol104_427", panel("ruj", 21, "reset_ruj", true, false)},
      {"Symbol210_509", panel("machiaj", 24, "reset_hairstyle_holder", false, true)},
  };
  // The three panels overlap on the stage; the tests use one at a time and move the others off.
  const json manifest = {{"format", 1},   {"stage", {{"width", 800}, {"height", 480}}}, {"fps", 30},
                         {"root", "Root"}, {"sounds", json::object()},                    {"symbols", symbols}};
  std::ofstream(dir / "manifest.json") << manifest.dump(1);
  return dir;
}
