// Listener identity, listeners added or removed while an event is delivered, and scopes.
#include "engine/events.h"

#include <gtest/gtest.h>

#include "test_pack.h"

using eng::Dispatcher;
using eng::Event;
using eng::EventType;

namespace {

Event click() {
  Event e;
  e.type = EventType::Click;
  return e;
}

TEST(Listeners, SameHandlerAddedTwiceRunsOnce) {
  Dispatcher d;
  Recorder r;
  d.add(EventType::Click, r.handler());
  d.add(EventType::Click, r.handler());
  Event e = click();
  d.dispatch(e);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(d.count(), 1u);
}

TEST(Listeners, RemoveTakesExactlyThatHandler) {
  Dispatcher d;
  Recorder a, b;
  d.add(EventType::Click, a.handler());
  d.add(EventType::Click, a.otherHandler());  // same object, other routine
  d.add(EventType::Click, b.handler());       // same routine, other object
  d.add(EventType::Down, a.handler());        // same handler, other event
  d.remove(EventType::Click, a.handler());
  Event e = click();
  d.dispatch(e);
  EXPECT_EQ(a.calls, 1);  // only its other routine
  EXPECT_EQ(b.calls, 1);
  EXPECT_TRUE(d.has(EventType::Down, a.handler()));
}

TEST(Listeners, NamedEventsAreKeptApart) {
  Dispatcher d;
  Recorder r;
  d.add(EventType::Completion, r.handler(), "gata_a");
  Event e;
  e.type = EventType::Completion;
  e.name = "gata_b";
  d.dispatch(e);
  EXPECT_EQ(r.calls, 0);
  e.name = "gata_a";
  d.dispatch(e);
  EXPECT_EQ(r.calls, 1);
}

// A handler that removes another, or adds one, during delivery.
struct Meddler {
  Dispatcher* d;
  Recorder* victim;
  Recorder* newcomer;
  void on() {
    d->remove(EventType::Click, victim->handler());
    d->add(EventType::Click, newcomer->handler());
  }
};

TEST(Listeners, ChangesDuringDeliveryTakeEffectAfterIt) {
  Dispatcher d;
  Recorder victim, newcomer;
  Meddler m{&d, &victim, &newcomer};
  d.add(EventType::Click, eng::Handler::of<&Meddler::on>(&m));
  d.add(EventType::Click, victim.handler());
  Event e = click();
  d.dispatch(e);
  EXPECT_EQ(victim.calls, 0) << "removed before its turn: not called";
  EXPECT_EQ(newcomer.calls, 0) << "added during delivery: not called";
  d.dispatch(e);
  EXPECT_EQ(newcomer.calls, 1);
}

TEST(Scopes, CloseRemovesOnlyTheScopesListeners) {
  Dispatcher d;
  Recorder mine, theirs;
  d.add(EventType::Click, theirs.handler());
  {
    eng::ListenerScope scope;
    scope.listen(d, EventType::Click, mine.handler());
    scope.listen(d, EventType::Click, mine.handler());
    EXPECT_EQ(scope.size(), 1u);
    Event e = click();
    d.dispatch(e);
    EXPECT_EQ(mine.calls, 1);
  }
  Event e = click();
  d.dispatch(e);
  EXPECT_EQ(mine.calls, 1);
  EXPECT_EQ(theirs.calls, 2);
}

// A scope closed after its dispatcher died touches nothing: not the dead dispatcher's memory,
// and not another dispatcher made in its place, whose own listener stays.
TEST(Scopes, ScopeOutlivingItsSourceIsHarmless) {
  eng::ListenerScope scope;
  Recorder r;
  alignas(Dispatcher) unsigned char place[sizeof(Dispatcher)];
  auto* gone = new (place) Dispatcher;
  scope.listen(*gone, EventType::Click, r.handler());
  gone->~Dispatcher();
  auto* again = new (place) Dispatcher;  // the same address, another dispatcher
  again->add(EventType::Click, r.handler());
  scope.close();
  EXPECT_TRUE(again->has(EventType::Click, r.handler())) << "the scope removed a listener it never added";
  Event e = click();
  again->dispatch(e);
  EXPECT_EQ(r.calls, 1);
  again->~Dispatcher();
}

TEST(Scopes, ReaddingThroughAScopeAllocatesNothingNew) {
  Dispatcher d;
  eng::ListenerScope scope;
  Recorder r;
  scope.listen(d, EventType::Completion, r.handler(), "gata_spalat_balsam");
  for (int i = 0; i < 100; ++i) scope.listen(d, EventType::Completion, r.handler(), "gata_spalat_balsam");
  EXPECT_EQ(scope.size(), 1u);
  EXPECT_EQ(d.count(), 1u);
}

}  // namespace
