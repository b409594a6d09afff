/*
 * Shows the kept photos a page at a time, with a viewer for a single one. Pictures are asked of
 * the album service and may come back later, so showPage() and photo_fun() call load(), whose
 * callback hands the picture to place() for fitting. The shared counter *view_ ties these
 * together: it rises whenever the page or the viewer changes, and an answer asked for under an
 * older number is dropped.
 */
#include "Album.h"

#include <algorithm>
#include <string>

#include "app/Config.h"
#include "app/Game.h"
#include "app/Shell.h"

using eng::EventType;

namespace {

constexpr const char* kPhotoClip = "photo";  // the picture put into a holder's photo area

// The picture made `factor` times smaller, each pixel the mean of the ones it stands for, so
// that a thumbnail keeps the look's fine lines instead of shimmering.
std::unique_ptr<eng::Image> shrink(const eng::Image& img, int factor) {
  auto out = std::make_unique<eng::Image>();
  // Sizes round down: 1000 by 600 with factor 3 gives 333 by 200, and the last column is left out.
  // The factor must be at least 1 and the pixels complete, which place() checks first.
  out->width = img.width / factor;
  out->height = img.height / factor;
  out->rgba.resize(static_cast<std::size_t>(out->width) * out->height * 4);
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        unsigned sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += img.rgba[(static_cast<std::size_t>(y * factor + dy) * img.width + x * factor + dx) * 4 + ch];
        out->rgba[(static_cast<std::size_t>(y) * out->width + x) * 4 + ch] =
            static_cast<unsigned char>(sum / (factor * factor));
      }
  return out;
}

std::size_t indexOf(const eng::Clip& parent, const eng::Clip& child) {
  // Compares addresses, not names; numChildren() stands for not found.
  for (std::size_t i = 0; i < parent.numChildren(); ++i)
    if (parent.childAt(i) == &child) return i;
  return parent.numChildren();
}

}  // namespace

Album::Album(eng::Clip& self, Game& game) : self_(self), game_(game) {
  if (eng::AlbumService* album = game_.services().album) count_ = album->count();
  for (int i = 1; i <= kPerPage; ++i) {
    // The names count from 1, and photo_fun() reads the slot back from the last character, so the
    // number must stay a single digit.
    eng::Clip& slot = self_.at("photo" + std::to_string(i));
    slot.listen(EventType::Click, HANDLER(photo_fun));
    slot.setHandCursor(true);
  }
  self_.at("page_prev").listen(EventType::Click, HANDLER(page_prev_fun));
  self_.at("page_next").listen(EventType::Click, HANDLER(page_next_fun));
  self_.at("close_btn").listen(EventType::Click, HANDLER(close_btn_fun));
  self_.at("viewer").at("viewer_close").listen(EventType::Click, HANDLER(viewer_close_fun));
  self_.at("viewer").hide();
  self_.at("album_empty").setVisible(count_ == 0);
  showPage(0);
}

void Album::describe(std::vector<std::pair<std::string, std::string>>& out) const {
  out.push_back({"photos", std::to_string(count_)});
  out.push_back({"page", std::to_string(page_ + 1)});
  out.push_back({"viewing", std::to_string(viewing_ + 1)});  // 0: none
}

void Album::showPage(int page) {
  // Rounds up: with six to a page, 13 photos make (13 + 5) / 6 = 3 pages. An empty album still has
  // one, which keeps the clamp's upper bound from falling below 0.
  const int pages = std::max(1, (count_ + kPerPage - 1) / kPerPage);
  page_ = std::clamp(page, 0, pages - 1);
  // Raised before the loads below, so they carry the new number and those of the page before are
  // dropped.
  ++*view_;
  for (int i = 0; i < kPerPage; ++i) {
    eng::Clip& slot = self_.at("photo" + std::to_string(i + 1));
    // The old picture goes at once, so a slot stays empty until its own photo arrives.
    if (eng::Clip* old = slot.find(kPhotoClip)) slot.removeChild(old);
    const int index = page_ * kPerPage + i;
    slot.setVisible(index < count_);
    if (index < count_) load(index, slot);
  }
  self_.at("page_prev").setVisible(page_ > 0);
  self_.at("page_next").setVisible(page_ < pages - 1);
}

void Album::load(int index, eng::Clip& holder) {
  eng::AlbumService* album = game_.services().album;
  if (!album) return;
  std::weak_ptr<unsigned> view = view_;
  const unsigned asked = *view_;
  eng::Clip* target = &holder;
  // The callback may outlive this screen. The weak pointer is checked before anything else, so
  // neither `this` nor the target is touched once view_ is gone. If the page turns while *view_ is
  // 4, it becomes 5 and the answer asked under 4 is ignored.
  album->picture(index, [this, view, asked, target](std::unique_ptr<eng::Image> img) {
    auto now = view.lock();
    // a damaged photo leaves its mount empty; the others show as they are
    if (!now || *now != asked || !img) return;
    place(*target, std::move(img));
  });
}

void Album::place(eng::Clip& holder, std::unique_ptr<eng::Image> img) {
  // shrink() indexes the pixels without checks of its own, so a short buffer has to stop here.
  if (img->width <= 0 || img->height <= 0 ||
      img->rgba.size() < static_cast<std::size_t>(img->width) * img->height * 4)
    return;
  if (eng::Clip* old = holder.find(kPhotoClip)) holder.removeChild(old);
  // The photo fills the art's photo area (given in the holder's own units), just above it.
  const eng::Clip& area = holder.at("photo_area");
  const eng::Rect box = area.picture() ? area.picture()->viewBox : eng::Rect{};
  if (box.empty()) return;
  // Takes the smaller ratio, rounded down, so the shrunken photo still covers the box. For 800 by
  // 480 in a box of 200 by 100 that is 4, giving 200 by 120; the scale below is then 100 / 120,
  // and the photo shows about 167 by 100.
  const int factor = std::max(1, static_cast<int>(std::min(img->width / box.width(), img->height / box.height())));
  if (factor > 1) img = shrink(*img, factor);
  const double scale = std::min(box.width() / img->width, box.height() / img->height);
  // Worked out before the image is moved into the clip, as img is empty afterwards.
  const double w = img->width * scale, h = img->height * scale;
  eng::Clip& photo =
      holder.addChildAt(game_.scene().createImage(kPhotoClip, std::move(img)), indexOf(holder, area) + 1);
  // Half the width left over goes on each side, about 17 units in that example.
  photo.setX(area.x() + box.x0 + (box.width() - w) / 2);
  photo.setY(area.y() + box.y0 + (box.height() - h) / 2);
  photo.setScale(scale, scale);
}

void Album::photo_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();  // photo1 .. photo6
  // The third slot of the second page, six to a page, gives 6 + 2 = 8, the ninth photo.
  const int index = page_ * kPerPage + (name.back() - '1');
  if (index >= count_) return;
  game_.sfx().play(sfx::kTap);
  eng::Clip& viewer = self_.at("viewer");
  // This also drops thumbnails still on their way to the page behind; closeViewer() asks for them
  // again.
  ++*view_;
  viewing_ = index;
  if (eng::Clip* old = viewer.find(kPhotoClip)) viewer.removeChild(old);
  viewer.show();
  load(index, viewer);
}

void Album::page_prev_fun() {
  game_.sfx().play(sfx::kTap);
  // showPage() clamps the number, so going past either end just shows the same page again.
  showPage(page_ - 1);
}

void Album::page_next_fun() {
  game_.sfx().play(sfx::kTap);
  showPage(page_ + 1);
}

void Album::closeViewer() {
  eng::Clip& viewer = self_.at("viewer");
  if (eng::Clip* old = viewer.find(kPhotoClip)) viewer.removeChild(old);
  viewer.hide();
  viewing_ = -1;
  ++*view_;
  // Loads the page afresh, since opening the viewer may have cut its thumbnails short.
  showPage(page_);
}

void Album::viewer_close_fun() {
  game_.sfx().play(sfx::kTap);
  closeViewer();
}

void Album::close_btn_fun() {
  game_.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::LEVEL_SCREEN);
}

bool Album::takeBackKey() {
  // Back leaves one level at a time: first the viewer, then the album. The key counts as taken
  // either way.
  if (viewing_ >= 0) closeViewer();
  else Shell::getInstance()->loadScreen(Config::LEVEL_SCREEN);
  return true;
}
