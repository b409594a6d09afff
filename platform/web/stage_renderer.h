// Walks the scene as the desktop renderer does (visibility, opacity groups, tints, masks, text,
// images and paint layers) and turns it into drawing commands for the page's canvas. The buffer
// is kept from frame to frame; the stroke layers only send the segments the page has not drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene.h"
#include "engine/services/picture_hints.h"
#include "platform/common/damage.h"
#include "platform/common/svg_shapes.h"
#include "picture_tables.h"

namespace web {

class StageRenderer final : public eng::PictureHints {
 public:
  StageRenderer(const eng::ArtPack& art, const TableDecoder& pictures);

  // The pictures the game will show soon: the page keeps what it has of them, and decodes them
  // ahead, a few a frame, the nearest first.
  void soonShown(std::vector<eng::SoonShown> pictures) override;

  // Draws the stage into the page's canvas of width x height device pixels, `scale` device
  // pixels per stage unit; only the boxes of `area` (stage units) are drawn again, and what lies
  // wholly outside them is not sent to the page at all. A frame the page holds (a picture is not
  // decoded yet) is owed: the next one draws its boxes too. So is a frame the page drew in part
  // from rasters of another scale (a picture whose scale is changing); then render() returns
  // true: the next frame is to be drawn even if nothing changes.
  bool render(const eng::Scene& scene, double scale, int width, int height, const platform::DamageRegion& area);
  // The same walk of the whole stage, without painting: the commands, for another canvas than
  // the page's (a photo). They stay valid until the next walk or render.
  const std::vector<double>& walk(const eng::Scene& scene, double scale, int width, int height);
  // The same with the stage point `origin` at the canvas's top-left corner.
  const std::vector<double>& walk(const eng::Scene& scene, double scale, int width, int height, eng::Point origin);

  std::size_t commandsLastFrame() const { return used_; }
  // Draws also the pictures that opaque ones above them hide, as the page would without knowing
  // which are hidden (the pixels are the same).
  void drawAll(bool all) { drawAll_ = all; }

 private:
  struct StrokeState {
    int key = 0;
    std::uint64_t clears = 0;
    std::size_t drawn = 0;
    eng::Segment first{}, last{};
    eng::Matrix made;
    std::uint64_t lastUsed = 0;
  };
  // How a picture clip's scale has changed: since which display frame of the game it is at the
  // scale it was drawn at last.
  struct Motion {
    double scale = 0;
    std::uint64_t since = 0;
    std::uint64_t lastUsed = 0;
  };
  struct ImageState {
    int key = 0;
    std::uint64_t fingerprint = 0;
    std::uint64_t lastUsed = 0;
  };

  // The walk of `area` (stage units), with the stage point `origin` at the canvas's corner.
  void walkArea(const eng::Scene& scene, double scale, int width, int height, const platform::DamageRegion& area,
                eng::Point origin);
  // Whether a device pixel box meets a box this frame draws.
  bool meets(const eng::Rect& device) const;
  // Whether picture clip `c`, drawn with `m` now, is changing its scale.
  bool scaling(const eng::Clip& c, const eng::Matrix& m);
  // What scaling(c, m) will say in this frame, changing nothing.
  bool willScale(const eng::Clip& c, const eng::Matrix& m) const;
  // Whether a picture clip whose scale last changed at game frame `since` is still changing it.
  bool stillScaling(std::uint64_t since) const;
  // Asks the page to decode the pictures of the frames of a shown timeline ahead of their first
  // showing, a few a frame, at the scales they will be shown at where the timeline is now (`m`:
  // its units -> device pixels; `variant`: the look it is drawn in).
  void prepareTimeline(const eng::SymbolDef& timeline, const eng::Matrix& m, const eng::VariantDef* variant);
  // The page's ids of the pictures the frames of a timeline show, each with the scale it is
  // shown at where the timeline was first seen (none when there are too many to decode ahead: a
  // whole screen's), and how many of them have been asked for.
  struct Timeline {
    std::vector<std::pair<int, double>> pictures;
    std::size_t asked = 0;
  };
  Timeline& timeline(const eng::SymbolDef& symbol, const eng::Matrix& m, const eng::VariantDef* variant);
  // Asks the page to decode picture `id` ahead of its first showing, once; with a scale, to
  // rasterise it at that scale too.
  void prepare(int id, double scale = 0);
  // What the page may keep of a picture: the last frame it was on show (drawn or not), whether
  // the page may have it decoded, whether the game named it soon.
  struct Kept {
    std::uint64_t shown = 0;
    std::uint64_t hidden = 0;  // the last frame it was drawn wholly under an opaque picture
    std::uint64_t onCanvas = 0;  // the last frame it was on the canvas (outside the boxes drawn too)
    bool toldOnCanvas = false;   // whether the page was told it is
    bool onPage = false;
    bool soon = false;
  };
  Kept& kept(int id);
  void givenToPage(int id);
  // Notes picture `id` on the canvas in this frame; tellOnCanvas() tells the page what changed.
  void onCanvas(int id);
  void tellOnCanvas();
  // Tells the page to let go of the pictures it has that have been off show for a while and that
  // the game has not named soon.
  void forgetPicturesLeft();
  // Counts the pictures of a shown timeline's other frames as on show (those hidden under an
  // opaque picture in this frame excepted).
  void keepTimeline(const eng::SymbolDef& timeline);
  // Notes the device pixel boxes that pictures painting their whole view box opaque cover in
  // this frame, as the walk will draw them (no group around them), drawing nothing.
  void findCovers(const eng::Clip& c, const eng::Matrix& parent);
  // Whether picture clip `c`, reached by the walk with device box `box`, lies wholly under an
  // opaque picture the walk has not reached yet: one drawn after it.
  bool underCover(const eng::Clip& c, const eng::Rect& box);
  void drawFill(const platform::FlatFill& fill, const eng::Matrix& m, double alpha);
  void drawClip(const eng::Clip& c, const eng::Matrix& parent, double alphaIn);
  // Counts the pictures of a hidden clip and its children as on show.
  void keepHidden(const eng::Clip& c);
  void drawBody(const eng::Clip& c, const eng::Matrix& m, double alpha);
  void drawInner(const eng::Clip& c, const eng::Matrix& m, double alpha);
  void drawContent(const eng::Clip& c, const eng::Matrix& m, double alpha);
  void drawStrokes(const eng::StrokeLayer& layer, const eng::Matrix& m, double alpha);
  void drawImage(const eng::Image& img, const eng::Matrix& m, double alpha);
  // The device pixel box a group for `c` needs; false if it is off the canvas.
  bool groupBox(const eng::Clip& c, double box[4]) const;
  void forgetUnused();
  template <class Map>
  void forgetUnused(Map& drawn, double forget);

  void put(double v) { buf_.push_back(v); }
  void putMatrix(const eng::Matrix& m);

  std::unordered_map<const eng::PictureAsset*, int> pictureIds_;
  // The pictures that are one flat rectangle, drawn as fills, and those that paint their whole
  // view box opaque: what is drawn before one and lies wholly under it is not drawn at all, and
  // the page lets go of a picture hidden so for a while.
  std::unordered_map<const eng::PictureAsset*, platform::FlatFill> fills_;
  std::unordered_set<const eng::PictureAsset*> opaque_;
  std::vector<bool> filled_;  // by picture id: drawn as a fill, never decoded on the page
  struct Cover {
    const eng::Clip* clip;
    eng::Rect box;  // the whole device pixels it paints opaque
    bool passed;    // the walk has drawn it
  };
  std::vector<Cover> covers_;
  bool drawAll_ = false;
  std::unordered_map<const eng::StrokeLayer*, StrokeState> strokes_;
  std::unordered_map<const eng::Image*, ImageState> images_;
  std::unordered_map<const eng::Clip*, Motion> motion_;
  std::unordered_map<const eng::SymbolDef*, Timeline> timelines_;
  std::vector<bool> announced_;  // by picture id: asked to be decoded ahead already
  std::vector<Kept> kept_;       // by picture id
  std::vector<int> onPage_;      // the ids of the pictures the page may have decoded
  std::vector<int> onCanvas_;    // the ids of the pictures the page was told are on the canvas
  std::vector<int> cameOnCanvas_;  // of them, those that came in this frame
  struct Soon {
    int id;
    eng::Matrix place;  // picture units -> stage units
  };
  std::vector<Soon> soon_;       // the pictures named soon, the nearest first
  std::size_t soonAsked_ = 0;    // how many of them have been asked to be decoded ahead
  int preparedNow_ = 0;          // in this frame
  bool live_ = false;                  // drawing the page's canvas (not a photo's walk)
  std::uint64_t gameFrame_ = 0;        // the display frames the game has run
  int paintsOfGameFrame_ = 0;          // frames drawn of the same display frame
  int nextKey_ = 0;
  std::vector<double> buf_;
  std::size_t used_ = 0;
  std::uint64_t frame_ = 0;
  eng::Matrix stage_;
  double scale_ = 1;
  int width_ = 0, height_ = 0;
  bool inMask_ = false;  // masks inside a mask's shape are ignored (and cannot loop)
  platform::DamageRegion owed_;     // stage units: what frames the page held did not show
  std::vector<eng::Rect> drawing_;  // the device pixel boxes this frame draws
  bool unseen_ = false;  // inside a group wholly outside them: nothing of it reaches the canvas
};

}  // namespace web
