/*
 * Exercises an event that calls its handlers in order and a slot that holds a single callback.
 * Most tests subscribe handlers that append to a local vector, raise the event and compare the
 * vector, so both the set of calls and their order are checked. The central rule is that a raise
 * works on the handlers present when it began: edits made by a handler show from the next raise
 * on. The exception is a handler whose owning lifetime has ended, which is skipped even in the
 * running raise.
 */
#include "platform/flow/event.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/flow/lifetime.h"
#include "platform/flow/one_shot.h"
#include "platform/log/capture.h"

namespace {

using namespace platform;

// Has no lifetime of its own, so its method subscriptions last until they are removed, unless an
// owner is passed to Add. It borrows the log, which must outlive it. The two methods let tests
// tell handlers apart by method as well as by object.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    void OnHit(int damage) { log->push_back(name + ".OnHit " + std::to_string(damage)); }
    void OnOther(int) { log->push_back(name + ".OnOther"); }
};

TEST(EventTest, RaiseCallsHandlersInOrderAdded) {
    std::vector<std::string> log;
    Listener a{"a", &log};
    Event<int> hit;
    hit.Add(&a, &Listener::OnHit);
    hit.Add([&](int d) { log.push_back("lambda " + std::to_string(d)); });
    hit.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnHit 3", "lambda 3"}));
}

TEST(EventTest, RemovingAMethodTakesTheLastMatchingOccurrence) {
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    Event<int> hit;
    hit.Add(&a, &Listener::OnHit);
    hit.Add(&b, &Listener::OnHit);
    hit.Add(&a, &Listener::OnOther);
    hit.Add(&a, &Listener::OnHit);

    // a.OnHit sits first and last in the list. Taking the last one leaves a, b, OnOther; taking
    // the first would have given b, OnOther, a.
    hit.Remove(&a, &Listener::OnHit);
    hit.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnHit 1", "b.OnHit 1", "a.OnOther"}));

    // Same method on another object, or another method on the same object: different handlers.
    log.clear();
    hit.Remove(&b, &Listener::OnOther);  // never added: nothing
    hit.Remove(&a, &Listener::OnHit);
    hit.Remove(&a, &Listener::OnHit);  // no more: nothing
    hit.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnHit 2", "a.OnOther"}));
}

TEST(EventTest, TokenRemovesThatSubscriptionOnly) {
    int first = 0, second = 0;
    Event<> e;
    Subscription s1 = e.Add([&] { ++first; });
    e.Add([&] { ++second; });
    e.Remove(s1);
    // A spent token and a default one must both be harmless: the second handler still runs, so
    // neither removed something else.
    e.Remove(s1);
    e.Remove(Subscription{});
    e.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// In every case firstRaise is a, b, c, because no edit may alter the raise in progress; the cases
// differ only in secondRaise.
struct RaiseEditCase {
    const char* name;
    // What handler "b" does to the list during the first raise.
    enum class Edit { RemoveSelf, RemoveLater, RemoveEarlier, AddNew, Clear } edit;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
};

class RaiseEditTest : public ::testing::TestWithParam<RaiseEditCase> {};

TEST_P(RaiseEditTest, RaiseWalksTheHandlersPresentAtItsStart) {
    const RaiseEditCase& c = GetParam();
    std::vector<std::string> log;
    Event<> e;
    // Declared before the handlers because b captures them by reference. The token sc is filled in
    // after b is added, which works since b reads it only during a raise.
    Subscription sa, sb, sc;
    bool edited = false;
    sa = e.Add([&] { log.push_back("a"); });
    sb = e.Add([&] {
        log.push_back("b");
        // Keeps the edit to the first raise, so the second shows the effect of one edit. Otherwise
        // AddNew would add another handler on each raise.
        if (edited) return;
        edited = true;
        switch (c.edit) {
        case RaiseEditCase::Edit::RemoveSelf: e.Remove(sb); break;
        case RaiseEditCase::Edit::RemoveLater: e.Remove(sc); break;
        case RaiseEditCase::Edit::RemoveEarlier: e.Remove(sa); break;
        case RaiseEditCase::Edit::AddNew: e.Add([&] { log.push_back("new"); }); break;
        case RaiseEditCase::Edit::Clear: e.Clear(); break;
        }
    });
    sc = e.Add([&] { log.push_back("c"); });

    e.Raise();
    EXPECT_EQ(log, c.firstRaise);
    log.clear();
    e.Raise();
    EXPECT_EQ(log, c.secondRaise);
}

// Removing itself and clearing both drop b's subscription while b is still running, and c must
// follow all the same.
INSTANTIATE_TEST_SUITE_P(
    Edits, RaiseEditTest,
    ::testing::Values(
        RaiseEditCase{"remove_self", RaiseEditCase::Edit::RemoveSelf, {"a", "b", "c"}, {"a", "c"}},
        RaiseEditCase{"remove_one_not_yet_run", RaiseEditCase::Edit::RemoveLater, {"a", "b", "c"}, {"a", "b"}},
        RaiseEditCase{"remove_one_already_run", RaiseEditCase::Edit::RemoveEarlier, {"a", "b", "c"}, {"b", "c"}},
        RaiseEditCase{"add_waits_for_next_raise", RaiseEditCase::Edit::AddNew, {"a", "b", "c"}, {"a", "b", "c", "new"}},
        RaiseEditCase{"clear_lets_this_raise_finish", RaiseEditCase::Edit::Clear, {"a", "b", "c"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SelfRemover {
    Event<int>* event;
    int calls = 0;
    void Once(int) {
        ++calls;
        // The handler is identified by object and method, so it can unsubscribe without keeping a
        // token.
        event->Remove(this, &SelfRemover::Once);
    }
};

TEST(EventTest, MethodRemovingItselfDuringARaise) {
    Event<int> e;
    SelfRemover r{&e};
    e.Add(&r, &SelfRemover::Once);
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, HandlerMayDestroyTheEventItIsRaisedFrom) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    e->Add([&] {
        // Counted before the reset, so the handler uses none of its captures once the event that
        // held it is gone.
        ++calls;
        e.reset();
    });
    e->Raise();  // the raise must not touch the event afterwards (ASan would tell)
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e, nullptr);
}

TEST(EventTest, OwnedSubscriptionsAreDroppedWhenTheOwnerIsDestroyedNotDeactivated) {
    std::vector<std::string> log;
    Listener held{"held", &log};
    Event<int> e;
    Lifetime owner, other;
    // An owner can be given for a method of another object as well as for a lambda; ending the
    // owner drops both, although the listener itself lives on.
    e.Add(owner, &held, &Listener::OnHit);
    e.Add(owner, [&](int) { log.push_back("owned lambda"); });
    e.Add(other, [&](int) { log.push_back("other"); });

    owner.Deactivated();  // subscriptions outlive deactivation
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"held.OnHit 1", "owned lambda", "other"}));

    log.clear();
    owner.Destroyed();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    EXPECT_EQ(e.LiveCount(), 1u);

    Lifetime gone;
    gone.Destroyed();
    // An owner that has already ended accepts nothing: Add returns an empty subscription, and the
    // handler is not called by the raise below.
    EXPECT_FALSE(e.Add(gone, [&](int) { log.push_back("late"); }));
    e.Raise(3);
    EXPECT_EQ(log.back(), "other");
}

// Unlike a handler removed during a raise, which still runs, one whose owner has ended is skipped.
// The owner therefore has to be checked just before each call and not only when the raise begins.
TEST(EventTest, OwnerDestroyedByAnEarlierHandlerSkipsItsLaterOnes) {
    std::vector<std::string> log;
    Event<> e;
    Lifetime owner;
    e.Add([&] {
        log.push_back("destroyer");
        owner.Destroyed();
    });
    e.Add(owner, [&] { log.push_back("owned"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"destroyer"}));
}

// An object with a lifetime of its own (as components have) owns its method subscriptions: one
// destroyed by an earlier handler of the same raise is not called, though the raise still
// works on the list it started with.
struct Mortal {
    Lifetime life;
    std::vector<std::string>* log;
    // This accessor is what Listener lacks: it lets a method subscription follow the object's own
    // lifetime with no owner passed to Add.
    const Lifetime& Life() const { return life; }
    void OnHit(int) { log->push_back("mortal"); }
};

TEST(EventTest, MethodOfAnObjectDestroyedDuringTheRaiseIsNotCalled) {
    std::vector<std::string> log;
    Event<int> e;
    auto mortal = std::make_unique<Mortal>();
    mortal->log = &log;
    Listener plain{"plain", &log};
    e.Add([&](int) {
        log.push_back("destroyer");
        // Both handlers are removed in the same way, yet only plain is still called in this raise.
        // The difference is the reset below: it destroys the Lifetime inside the object, and that
        // counts as ended without a call to Destroyed.
        e.Remove(mortal.get(), &Mortal::OnHit);  // what its destroy hook would do
        e.Remove(&plain, &Listener::OnHit);
        mortal.reset();
    });
    e.Add(mortal.get(), &Mortal::OnHit);
    e.Add(&plain, &Listener::OnHit);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"destroyer", "plain.OnHit 1"}));
    // Only the destroyer lambda is left subscribed.
    EXPECT_EQ(e.LiveCount(), 1u);
}

TEST(EventTest, ThrowingHandlerIsLoggedAndTheNextRuns) {
    platform::console::LogCapture capture;
    Event<> e;
    bool after = false;
    e.Add([] { throw std::logic_error("bad handler"); });
    // A thrown value that is not a std::exception has to be caught too, which is why two log
    // entries are expected though only the first has known text.
    e.Add([] { throw 42; });
    e.Add([&] { after = true; });
    e.Raise();
    EXPECT_TRUE(after);
    const auto exceptions = capture.Messages(LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].find("bad handler"), std::string::npos);
}

TEST(EventTest, ArgumentsReachEveryHandlerUnchanged) {
    Event<const std::string&, std::string> e;
    std::vector<std::string> seen;
    auto handler = [&](const std::string& a, std::string b) {
        seen.push_back(a + b);
        // The handler spoils its own copy. If the raise moved the string into the first call or
        // shared one copy between calls, the second entry would not be "leftright".
        b = "spoiled";
    };
    e.Add(handler);
    e.Add(handler);
    e.Raise("left", "right");
    EXPECT_EQ(seen, (std::vector<std::string>{"leftright", "leftright"}));
}

TEST(OneShotTest, TakesAndClearsBeforeCalling) {
    OneShot<int> slot;
    EXPECT_FALSE(slot.Invoke(1));  // empty: nothing

    std::vector<std::string> log;
    slot.Set([&](int v) { log.push_back("first " + std::to_string(v)); });
    slot.Set([&](int v) { log.push_back("second " + std::to_string(v)); });  // last setter wins
    EXPECT_TRUE(slot.Invoke(7));
    EXPECT_FALSE(slot.IsSet());
    EXPECT_FALSE(slot.Invoke(8));
    EXPECT_EQ(log, (std::vector<std::string>{"second 7"}));

    // A callback that arms the slot again keeps it armed.
    slot.Set([&](int) { slot.Set([&](int v) { log.push_back("rearmed " + std::to_string(v)); }); });
    // The slot is emptied before the callback runs. If it were emptied afterwards, the callback
    // set from inside would be wiped and the slot would end up unset.
    slot.Invoke(0);
    EXPECT_TRUE(slot.IsSet());
    slot.Invoke(9);
    EXPECT_EQ(log.back(), "rearmed 9");
}

TEST(OneShotTest, ThrowingCallbackStillLeavesTheSlotEmpty) {
    OneShot<> slot;
    slot.Set([] { throw std::runtime_error("late"); });
    // The exception reaches the caller, whereas Event logs it and goes on. The slot was already
    // emptied before the call, so the failed callback cannot run twice.
    EXPECT_THROW(slot.Invoke(), std::runtime_error);
    EXPECT_FALSE(slot.IsSet());
}

} // namespace
