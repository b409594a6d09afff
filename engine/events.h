// Events, handlers with an identity, and the listener lists that clips and services carry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "geometry.h"

namespace eng {

class Clip;

enum class EventType : std::uint8_t {
  // Pointer events, routed to the clip under the pointer.
  Down, Up, Click, Over, Out, Move,
  // A named event a clip emits when its timeline reaches a frame.
  Completion,
  // Application events, delivered to the root.
  Key, Activate, Deactivate,
  // Advert client events.
  AdPresented, AdDismissed, AdFailed, AdRewarded, AdClosed,
};

const char* eventTypeName(EventType t);

enum class Key : std::uint8_t { Back, Menu, Search, Other };

struct Event {
  EventType type = EventType::Down;
  std::string_view name;        // the completion event's name
  Clip* target = nullptr;       // where a pointer event was aimed
  Clip* currentTarget = nullptr;  // whose listener runs now
  Point stage{};                // pointer position in stage units
  Key key = Key::Other;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

// A handler is a routine with an identity: the same routine of the same object is the same
// handler, so adding it twice adds it once and removing it removes exactly it. Game code writes
// handlers as member functions and names them with HANDLER(member).
class Handler {
 public:
  using Fn = void (*)(void* owner, Event& e);
  Handler() = default;
  Handler(void* owner, Fn fn) : owner_(owner), fn_(fn) {}

  template <auto Method, class T>
  static Handler of(T* owner) {
    return Handler(owner, &thunk<Method, T>);
  }

  void operator()(Event& e) const { fn_(owner_, e); }
  bool operator==(const Handler& o) const { return owner_ == o.owner_ && fn_ == o.fn_; }
  explicit operator bool() const { return fn_ != nullptr; }
  // The object whose routine this is, for checks that a listener belongs to whom it should.
  const void* owner() const { return owner_; }

 private:
  template <auto Method, class T>
  static void thunk(void* owner, Event& e) {
    T* self = static_cast<T*>(owner);
    if constexpr (std::is_invocable_v<decltype(Method), T*, Event&>) {
      (self->*Method)(e);
    } else {
      (self->*Method)();
    }
  }
  void* owner_ = nullptr;
  Fn fn_ = nullptr;
};

#define HANDLER(member) ::eng::Handler::of<&std::remove_pointer_t<decltype(this)>::member>(this)

// The listeners of one event source. Listeners added while an event is being delivered do not
// receive that event; a listener removed meanwhile is not called any more. Delivering and
// re-adding a listener already in place allocate nothing.
class Dispatcher {
 public:
  Dispatcher() = default;
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  void add(EventType type, Handler h, std::string_view name = {});
  void remove(EventType type, Handler h, std::string_view name = {});
  bool has(EventType type, Handler h, std::string_view name = {}) const;
  bool hasAny(EventType type, std::string_view name = {}) const;
  void removeAll();
  // Calls the listeners of e.type (and e.name) in the order they were added.
  void dispatch(Event& e);
  std::size_t count() const;
  // The handlers of the listeners in place (not those removed during a delivery), for checks.
  std::vector<Handler> handlers() const;

  // A token that dies with this dispatcher, so a scope can tell it is gone.
  std::weak_ptr<int> lifeToken();

 private:
  struct Listener {
    EventType type;
    std::string name;
    Handler handler;
    std::uint64_t seq;
    bool live;
  };
  int find(EventType type, Handler h, std::string_view name) const;
  void compact();

  std::vector<Listener> listeners_;
  int dispatching_ = 0;
  bool dirty_ = false;
  std::shared_ptr<int> token_;
  static std::uint64_t nextSeq_;
};

// Owns listeners that something attaches for a while (a stage of the game, a break between
// stages) and removes every one of them when closed.
class ListenerScope {
 public:
  ListenerScope() = default;
  ~ListenerScope() { close(); }
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;

  void listen(Dispatcher& d, EventType type, Handler h, std::string_view name = {});
  void unlisten(Dispatcher& d, EventType type, Handler h, std::string_view name = {});
  void close();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Dispatcher* source;
    std::weak_ptr<int> alive;
    EventType type;
    std::string name;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
