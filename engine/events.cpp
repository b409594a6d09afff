/*
 * Keeps an event source's listeners in one list, in the order they were added, and calls those
 * that match an event. While a delivery runs, removal only marks an entry dead, and the outermost
 * dispatch sweeps the dead ones out when it ends. Scopes build on this: they note what they
 * attached and take it off again if the source still lives.
 */
#include "events.h"

#include <algorithm>

namespace eng {

std::uint64_t Dispatcher::nextSeq_ = 0;

const char* eventTypeName(EventType t) {
  switch (t) {
    case EventType::Down: return "down";
    case EventType::Up: return "up";
    case EventType::Click: return "click";
    case EventType::Over: return "over";
    case EventType::Out: return "out";
    case EventType::Move: return "move";
    case EventType::Completion: return "completion";
    case EventType::Key: return "key";
    case EventType::Activate: return "activate";
    case EventType::Deactivate: return "deactivate";
    case EventType::AdPresented: return "presented";
    case EventType::AdDismissed: return "dismissed";
    case EventType::AdFailed: return "failed";
    case EventType::AdRewarded: return "rewarded";
    case EventType::AdClosed: return "closed";
  }
  return "?";
}

int Dispatcher::find(EventType type, Handler h, std::string_view name) const {
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    const Listener& l = listeners_[i];
    // A dead entry does not match, so a listener removed and added again during a delivery gets a
    // new entry and waits for the next event.
    if (l.live && l.type == type && l.handler == h && l.name == name) return static_cast<int>(i);
  }
  return -1;
}

void Dispatcher::add(EventType type, Handler h, std::string_view name) {
  if (find(type, h, name) >= 0) return;
  listeners_.push_back(Listener{type, std::string(name), h, ++nextSeq_, true});
}

void Dispatcher::remove(EventType type, Handler h, std::string_view name) {
  const int i = find(type, h, name);
  if (i < 0) return;
  listeners_[i].live = false;
  dirty_ = true;
  // Erasing during a delivery would shift later entries under the index in dispatch, and one would
  // be missed.
  if (dispatching_ == 0) compact();
}

bool Dispatcher::has(EventType type, Handler h, std::string_view name) const {
  return find(type, h, name) >= 0;
}

bool Dispatcher::hasAny(EventType type, std::string_view name) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return l.live && l.type == type && l.name == name;
  });
}

void Dispatcher::removeAll() {
  for (Listener& l : listeners_) l.live = false;
  dirty_ = true;
  if (dispatching_ == 0) compact();
}

std::size_t Dispatcher::count() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.live; }));
}

std::vector<Handler> Dispatcher::handlers() const {
  std::vector<Handler> out;
  for (const Listener& l : listeners_)
    if (l.live) out.push_back(l.handler);
  return out;
}

void Dispatcher::compact() {
  if (!dirty_) return;
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [](const Listener& l) { return !l.live; }),
                   listeners_.end());
  dirty_ = false;
}

void Dispatcher::dispatch(Event& e) {
  // Listeners added from here on get a higher number: if the last is 7, a new one gets 8 and is
  // passed over.
  const std::uint64_t lastSeq = nextSeq_;
  ++dispatching_;
  // By index: a handler may add listeners, which can move the vector.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    const Listener& l = listeners_[i];
    if (!l.live || l.seq > lastSeq || l.type != e.type || l.name != e.name) continue;
    // A copy, because the handler may add listeners and leave `l` referring to freed storage.
    const Handler h = l.handler;
    h(e);
  }
  if (--dispatching_ == 0) compact();
}

std::weak_ptr<int> Dispatcher::lifeToken() {
  if (!token_) token_ = std::make_shared<int>(0);
  return token_;
}

void ListenerScope::listen(Dispatcher& d, EventType type, Handler h, std::string_view name) {
  // A listener already in place stays with whoever attached it: it gets no entry here, so close
  // leaves it alone.
  if (d.has(type, h, name)) return;
  d.add(type, h, name);
  entries_.push_back(Entry{&d, d.lifeToken(), type, std::string(name), h});
}

void ListenerScope::unlisten(Dispatcher& d, EventType type, Handler h, std::string_view name) {
  d.remove(type, h, name);
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& en) {
                                  return en.source == &d && en.type == type && en.handler == h &&
                                         en.name == name;
                                }),
                 entries_.end());
}

void ListenerScope::close() {
  std::vector<Entry> entries;
  // Emptied first, so a second close, such as the destructor's, finds nothing to do.
  entries.swap(entries_);
  for (Entry& en : entries) {
    // The source pointer may be used only while the token lives; it dangles once the dispatcher is
    // gone.
    if (!en.alive.expired()) en.source->remove(en.type, en.handler, en.name);
  }
}

}  // namespace eng
