// A clip: one element of the scene, with a timeline of frames, properties, named children,
// listeners and, for symbols the game gives a class, a behaviour object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art_pack.h"
#include "clip_host.h"
#include "events.h"
#include "geometry.h"
#include "stroke_layer.h"

namespace eng {

class Scene;

// The game's class for a symbol; it lives as long as its clip.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  // What the class knows of itself beyond the clip, as name=value pairs, for tools and tests.
  virtual void describe(std::vector<std::pair<std::string, std::string>>&) const {}
};

// What happens when a timeline arrives on a frame, in this order: stop, the routine, the event.
struct FrameAction {
  bool stop = false;
  std::function<void()> script;
  std::string emit;

  static FrameAction stopHere() { return {true, nullptr, {}}; }
  static FrameAction run(std::function<void()> fn) { return {false, std::move(fn), {}}; }
  static FrameAction stopAndRun(std::function<void()> fn) { return {true, std::move(fn), {}}; }
  static FrameAction stopAndEmit(std::string event) { return {true, nullptr, std::move(event)}; }
};

// A picture handed to the scene at run time (the promotional banner), as straight RGBA.
struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

class Clip {
 public:
  enum class Kind { Symbol, Picture, Text, Strokes, Image, Empty };

  Clip(ClipHost& host, Kind kind, std::string name);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity and place in the tree.
  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  const SymbolDef* symbol() const { return symbol_; }
  Clip* parent() const { return parent_; }
  ClipHost& host() const { return host_; }
  // True while the clip is part of the scene shown (its ancestors reach the root).
  bool attached() const;
  std::string path() const;

  // Timeline. Frames are numbered from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  void showFrame(int n);   // go to frame n and stop
  void play();             // run on from the current frame, from the next display frame
  void playFrom(int n);    // go to frame n and run on
  void stop();
  void setFrameAction(int frame, FrameAction action);
  // Completion clips take their stops from the game only, not from the art.
  void ignoreArtStops() { artStops_ = false; }

  // Properties. Setting one from code makes code its owner: the timeline no longer tweens it.
  double x() const { return props_.x; }
  double y() const { return props_.y; }
  double scaleX() const { return props_.scaleX; }
  double scaleY() const { return props_.scaleY; }
  double rotation() const { return props_.rotation; }
  double alpha() const { return props_.alpha; }
  void setX(double v);
  void setY(double v);
  void setPosition(Point p) { setX(p.x); setY(p.y); }
  void setScale(double sx, double sy);
  void setRotation(double deg);
  void setAlpha(double a);
  // A transform in the parent's units laid over the place the timeline or the code gives: a
  // brief hop or tilt that leaves the place itself to its owner. Identity: none.
  const Matrix& nudge() const { return nudge_; }
  void setNudge(const Matrix& m) { nudge_ = m; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool on) { handCursor_ = on; }
  bool takesPointer() const { return takesPointer_; }
  void setTakesPointer(bool on) { takesPointer_ = on; }
  const std::optional<Colour>& tint() const { return tint_; }
  void setTint(std::optional<Colour> c) { tint_ = c; }

  // Content.
  const PictureAsset* picture() const { return picture_; }
  const VariantDef* variant() const { return variant_; }
  const TextStyle& textStyle() const { return text_; }
  const std::string& text() const { return text_.text; }
  void setText(std::string t) { text_.text = std::move(t); }
  StrokeLayer* strokes() { return strokes_.get(); }
  const StrokeLayer* strokes() const { return strokes_.get(); }
  const Image* image() const { return image_.get(); }
  void setImage(std::unique_ptr<Image> img) { image_ = std::move(img); }
  // Another clip whose shape cuts what this clip draws; the mask itself is then not drawn.
  void setMask(Clip* mask);
  Clip* mask() const { return mask_; }
  bool isMask() const { return !masking_.empty(); }

  // Children, bottom first.
  std::size_t numChildren() const { return children_.size(); }
  Clip* childAt(std::size_t i) const { return children_[i].get(); }
  int childIndex(const Clip* c) const;
  Clip* find(std::string_view name) const;       // a direct child, or null
  Clip& at(std::string_view name) const;         // a direct child the art must have
  Clip* findPath(std::string_view dotted) const; // "a.b.c"
  Clip& addChild(std::unique_ptr<Clip> c);
  Clip& addChildAt(std::unique_ptr<Clip> c, std::size_t index);
  // Takes the child out of the scene; it is destroyed once the event being handled is done.
  void removeChild(Clip* c);

  // Pointer.
  void followPointer();
  void stopFollowing();
  bool isFollowing() const;
  Point pointerLocal() const;  // the pointer in this clip's own coordinates
  Point localToStage(Point p) const { return worldMatrix().apply(p); }
  bool overlaps(const Clip& other) const;
  Rect bounds() const;  // on the stage: own content and every child, shown or hidden
  Matrix localMatrix() const;
  Matrix worldMatrix() const;
  // The deepest clip whose content covers the stage point, or null.
  Clip* hitTest(Point stage);

  // Events.
  Dispatcher& events() { return events_; }
  void listen(EventType t, Handler h, std::string_view name = {}) { events_.add(t, h, name); }
  void unlisten(EventType t, Handler h, std::string_view name = {}) { events_.remove(t, h, name); }
  void emit(std::string_view completionEvent);

  // The game's class for this clip's symbol.
  void setBehaviour(std::unique_ptr<Behaviour> b) { behaviour_ = std::move(b); }
  template <class T>
  T* behaviour() const { return dynamic_cast<T*>(behaviour_.get()); }
  const Behaviour* behaviourBase() const { return behaviour_.get(); }

 private:
  friend class Scene;

  enum Owned : unsigned { OwnX = 1, OwnY = 2, OwnSX = 4, OwnSY = 8, OwnRot = 16, OwnAlpha = 32 };

  void arrive(int frame);
  void reconcileChildren();
  void tweenChildren();
  std::size_t timelinePosition(int layer) const;
  void applySpan(const SpanDef& span, int parentFrame, bool fresh);
  Rect contentBounds() const;
  Rect boundsIn(const Matrix& m) const;
  bool contentCovers(Point local) const;
  Clip* hitTestIn(const Matrix& parentWorld, Point stage);

  ClipHost& host_;
  Kind kind_;
  std::string name_;
  const SymbolDef* symbol_ = nullptr;
  Clip* parent_ = nullptr;
  std::vector<std::unique_ptr<Clip>> children_;

  int frame_ = 1;
  bool playing_ = false;
  bool artStops_ = true;
  unsigned arrivals_ = 0;
  std::vector<FrameAction> actions_;  // by frame; empty until code sets one

  Props props_;
  Matrix nudge_;
  unsigned owned_ = 0;
  bool visible_ = true;
  bool handCursor_ = false;
  bool takesPointer_ = true;
  std::optional<Colour> tint_;

  // Which span of the parent's timeline placed this clip, if the timeline did.
  int spanLayer_ = -1, spanIndex_ = -1;

  const PictureAsset* picture_ = nullptr;
  const VariantDef* variant_ = nullptr;  // the look it and what it holds are drawn in
  TextStyle text_;
  std::unique_ptr<StrokeLayer> strokes_;
  std::unique_ptr<Image> image_;
  Clip* mask_ = nullptr;
  std::vector<Clip*> masking_;  // the clips this one masks

  Dispatcher events_;
  std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace eng
