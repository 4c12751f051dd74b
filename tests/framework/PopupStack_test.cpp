/*
 * Tests the popup stacks of UI nodes. A screen, a sub-state or a popup can own a stack, with
 * CurPopup at its top and PreState, NextState and Parent as links. Each test opens popups on the
 * screen entered by the fixture, then closes or reopens them by direct calls or by messages sent
 * through the manager. The results are read from the stacks and from a journal of hook calls,
 * which Take returns and empties, so it is called before the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerProbes.h"
#include "TestWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"

using namespace Zindle;
using namespace mgrtest;

namespace {

using Popup = PopupProbe<BaseUISubState<>>;

class PopupStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = UIStateManager::Instance();
    ui->SetNextStateImmediately<Screen>();
    screen = std::dynamic_pointer_cast<Screen>(ui->GetCurState());
    ASSERT_NE(screen, nullptr);
    // Drops what entering the screen logged.
    Take();
  }

  // A node's stack, bottom first, as popup names; checks the links on the way.
  static Lines Stack(UIState& node) {
    Lines names;
    BaseUISubState<>* above = nullptr;
    // Goes down from the top, so each name is put at the front to give the bottom first. Each
    // popup's NextState must be the one just visited, or null at the top.
    for (BaseUISubState<>* p = node.CurPopup; p; p = p->PreState) {
      EXPECT_EQ(p->Parent, &node);
      EXPECT_EQ(p->NextState, above);
      // A cast to a reference throws if the popup is not one of the probes.
      names.insert(names.begin(), dynamic_cast<Popup&>(*p).Name());
      above = p;
    }
    return names;
  }
  // The journal's hook entries (OnEnter, OnExit, SetOpen, ...), without the
  // deliveries of messages.
  static Lines Hooks() {
    Lines hooks;
    for (const std::string& entry : Take()) {
      // "A.OnExit" gives "OnExit" and is kept, "C.Ping" gives "Ping" and is dropped. Without a
      // dot, find returns npos, which plus one is 0, so the whole entry is tested.
      const std::string hook = entry.substr(entry.find('.') + 1);
      if (hook.rfind("On", 0) == 0 || hook == "SetOpen") hooks.push_back(entry);
    }
    return hooks;
  }
  static bool HasParamInt(const UIState& state, int expected) {
    int value = 0;
    // Fails both when the parameters do not convert to an int and when the value differs.
    return TryCast(state.StateParams, value) && value == expected;
  }
  static void Send(std::string_view msg) { UIStateManager::Send(msg); }
  static void Send(std::string_view msg, bool force) { UIStateManager::Send(msg, force); }

  // Declared before screen, so the world is destroyed after the fixture has let go of the screen.
  test::TestWorld w;
  UIStateManager* ui = nullptr;
  std::shared_ptr<Screen> screen;
};

TEST_F(PopupStackTest, ClosePopupClosesOneAtATimeDeepestFirstAndHandsActivityBack) {
  auto a = screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  // C lies on B's own stack, not on the screen's, so the screen shows A and B while B shows C.
  auto c = b->AddPopup<PopC>();
  EXPECT_FALSE(a->IsActive);  // covered by B
  // A covered popup takes no popups of its own. Once B has gone, the same call succeeds.
  EXPECT_EQ(a->AddPopup<PopD>(), nullptr);
  EXPECT_EQ(Stack(*screen), (Lines{"A", "B"}));
  EXPECT_EQ(Stack(*b), (Lines{"C"}));
  Take();

  // One message closes one popup: C, then B, then A. A further one finds the stack empty and calls
  // OnNothingPopupToClose.
  Send("ClosePopup");
  EXPECT_EQ(Hooks(), (Lines{"C.OnExit"}));
  EXPECT_TRUE(b->IsActive);
  Send("ClosePopup");
  EXPECT_EQ(Hooks(), (Lines{"B.OnExit"}));
  EXPECT_TRUE(a->IsActive);  // activity back to the popup below
  EXPECT_NE(a->AddPopup<PopD>(), nullptr);
  // Closes D again, so the next message reaches A itself.
  a->RemovePopup(true, false);
  Take();
  Send("ClosePopup");
  EXPECT_EQ(Hooks(), (Lines{"A.OnExit"}));
  EXPECT_TRUE(screen->IsEmptyPopup());
  EXPECT_TRUE(screen->IsActive);
  Send("ClosePopup");
  EXPECT_EQ(Hooks(), (Lines{"Screen.OnNothingPopupToClose"}));
  // Closed popups carry no links.
  EXPECT_EQ(c->Parent, nullptr);
  EXPECT_EQ(b->PreState, nullptr);
}

TEST_F(PopupStackTest, MessagesReachTheTopmostBranchFirstAndTheScreenLast) {
  screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  b->AddPopup<PopC>();
  Take();
  Send("Ping");
  // Topmost popup first, down through its owner B to the lower popup A, and the screen at the end.
  EXPECT_EQ(Take(), (Lines{"C.Ping", "B.Ping", "A.Ping", "Screen.Ping"}));
}

TEST_F(PopupStackTest, TheScreenCloseLockHoldsUntilForcedOrLifted) {
  screen->AddPopup<PopA>();
  Send("SetLockClosePopup", true);
  EXPECT_TRUE(screen->IsLockClosePopup);
  Send("ClosePopup");
  EXPECT_EQ(Stack(*screen), (Lines{"A"}));
  // Force passes the lock but does not lift it: it still holds for B below.
  Send("ClosePopup", true);
  EXPECT_TRUE(screen->IsEmptyPopup());

  screen->AddPopup<PopB>();
  Send("SetLockClosePopup");  // no parameter: ignored
  EXPECT_TRUE(screen->IsLockClosePopup);
  Send("SetLockClosePopup", false);
  Send("ClosePopup");
  EXPECT_TRUE(screen->IsEmptyPopup());
}

TEST_F(PopupStackTest, ALockedPopupRefusesUntilForced) {
  screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  b->locked = true;
  screen->AddPopup<PopC>();
  Take();

  Send("ClearPopup");  // C goes, then B refuses: it and A stay
  // The refusal during a clear is not reported to B, while the ClosePopup below does call
  // OnBlockClosePopup.
  EXPECT_EQ(Hooks(), (Lines{"C.OnExit"}));
  EXPECT_EQ(Stack(*screen), (Lines{"A", "B"}));
  Send("ClosePopup");
  EXPECT_EQ(Hooks(), (Lines{"B.OnBlockClosePopup"}));
  // The direct call reports the refusal through its result.
  EXPECT_EQ(screen->RemovePopup(true, false), RemoveType::Block);
  Take();
  Send("ClearPopup", true);
  EXPECT_EQ(Hooks(), (Lines{"B.OnExit", "A.OnExit"}));
  EXPECT_TRUE(screen->IsEmptyPopup());
}

TEST_F(PopupStackTest, ALockedChildBlocksItsParentWithBlockAndChild) {
  auto a = screen->AddPopup<PopA>();
  auto c = a->AddPopup<PopC>();
  c->locked = true;
  Take();
  // Block says that something refused, Child that it was a popup nested in the one to be closed.
  EXPECT_EQ(screen->RemoveAllPopup(), RemoveType::Block | RemoveType::Child);
  Send("ClearPopup", true);  // force reaches A only, never its popups
  EXPECT_EQ(screen->RemovePopup(true, true), RemoveType::Block | RemoveType::Child);
  // One entry for each of the three attempts, forced or not.
  EXPECT_EQ(Hooks(), (Lines{"C.OnBlockClosePopup", "C.OnBlockClosePopup", "C.OnBlockClosePopup"}));
  EXPECT_EQ(Stack(*screen), (Lines{"A"}));
  EXPECT_EQ(Stack(*a), (Lines{"C"}));

  c->locked = false;
  // Each call removes one popup: the child C, then A, and then nothing is left.
  EXPECT_EQ(screen->RemovePopup(true, false), RemoveType::Popup | RemoveType::Child);
  EXPECT_EQ(screen->RemovePopup(true, false), RemoveType::Popup);
  EXPECT_EQ(screen->RemovePopup(true, false), RemoveType::Nothing);
}

TEST_F(PopupStackTest, SingleOpeningsReuseTheTopOrReopenADeepPopupOnTop) {
  auto a = screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  auto c = screen->AddPopup<PopC>();
  Take();
  // C is already on top, so it is only told to open again; it neither exits nor enters.
  EXPECT_EQ(screen->AddSinglePopup<PopC>(), c);
  EXPECT_EQ(Hooks(), (Lines{"C.SetOpen"}));

  // B lies under C, so C is closed first and B then exits and enters again. A below is untouched
  // and stays inactive.
  auto again = screen->SetSinglePopup<PopB>(CreateEventParam(2));
  EXPECT_EQ(Hooks(), (Lines{"C.OnExit", "B.OnExit", "B.OnEnter"}));
  EXPECT_EQ(again, b);  // the same instance, entered again with the new parameters
  EXPECT_TRUE(HasParamInt(*again, 2));
  EXPECT_EQ(Stack(*screen), (Lines{"A", "B"}));
  EXPECT_FALSE(a->IsActive);
  EXPECT_EQ(screen->CurPopup, b.get());
}

TEST_F(PopupStackTest, SetPopupFindsANestedMatchAndClosesWhatLiesAboveItsBranch) {
  auto a = screen->AddPopup<PopA>();
  auto c = a->AddPopup<PopC>();
  a->AddPopup<PopD>();
  screen->AddPopup<PopB>();
  Take();
  // C is found inside A, although B covers A. D above it closes, C is reopened, and B goes last,
  // which leaves A on top of the screen.
  auto opened = screen->SetPopup<PopC>();
  EXPECT_EQ(Hooks(), (Lines{"D.OnExit", "C.OnExit", "C.OnEnter", "B.OnExit"}));
  EXPECT_EQ(opened, c);
  EXPECT_EQ(Stack(*screen), (Lines{"A"}));
  EXPECT_EQ(Stack(*a), (Lines{"C"}));
}

TEST_F(PopupStackTest, RecursiveFormsOpenThatManyLevelsUpWhileEveryoneIsActive) {
  auto a = screen->AddPopup<PopA>();
  auto b = a->AddPopup<PopB>();
  struct Case {
    int levels;
    UIState* expectedOwner;  // null: refused
  };
  // Levels count from B: 0 opens on B itself, 1 on A, 2 on the screen, and 3 goes past the last
  // owner and is refused.
  for (const Case c : {Case{0, b.get()}, Case{1, a.get()}, Case{2, screen.get()}, Case{3, nullptr}}) {
    SCOPED_TRACE(c.levels);
    auto opened = b->RecursiveAddParentPopup(c.levels, StateType::Of<PopD>(), nullptr);
    EXPECT_EQ(opened ? static_cast<UIState*>(opened->Parent) : nullptr, c.expectedOwner);
    // The opened popup would cover others and stop the walk of the next case, so it is removed
    // first.
    if (opened) opened->SelfRemove(true);
  }
  EXPECT_EQ(b->SetParentPopup(StateType::Of<PopD>(), nullptr)->Parent, a.get());
  // Removes the D just opened on A, so B is active again and the refusal below can come from A
  // alone.
  a->RemovePopup(true, false);
  screen->AddPopup<PopC>();  // A is covered now: the walk stops there
  EXPECT_EQ(b->RecursiveAddParentPopup(2, StateType::Of<PopD>(), nullptr), nullptr);
}

TEST_F(PopupStackTest, CloseThenOpenFormsStopAtARefusalAndRemovalByTypeGoesBottomFirst) {
  screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  b->locked = true;
  // B refuses to close, so D is not opened either and the stack is unchanged.
  EXPECT_EQ(screen->CloseAddPopup<PopD>(), nullptr);
  EXPECT_EQ(Stack(*screen), (Lines{"A", "B"}));
  b->locked = false;
  EXPECT_NE(screen->CloseAddPopup<PopD>(), nullptr);
  EXPECT_EQ(Stack(*screen), (Lines{"A", "D"}));

  // The stack is now A, D, A, C, with the same type at two depths.
  auto upperA = screen->AddPopup<PopA>();
  screen->AddPopup<PopC>();
  Take();
  // Which A leaves first: the upper one is still running while the lower goes.
  J().react = [&](const std::string& entry) {
    // When the lower A exits, the upper one is still among the machine's states. The mark is added
    // to the journal's last line, which is the entry being reported.
    if (entry == "A.OnExit")
      J().lines.back() += screen->PopupFSM->IsCurrentState(upperA.get()) ? " (lower)" : " (upper)";
  };
  // Removes both matches, not just the first. D and C stay and are linked to each other.
  EXPECT_EQ(screen->RemovePopup<PopA>(false), RemoveType::Popup);
  J().react = nullptr;
  EXPECT_EQ(Hooks(), (Lines{"A.OnExit (lower)", "A.OnExit (upper)"}));
  EXPECT_EQ(Stack(*screen), (Lines{"D", "C"}));
}

TEST_F(PopupStackTest, InsertPopupLinksBetweenNeighboursAndRefusesAnIndexOutside) {
  auto a = screen->AddPopup<PopA>();
  auto b = screen->AddPopup<PopB>();
  Take();
  // Two popups are open, so index 5 is outside. D has already been entered by the time this is
  // found, so it is exited again and null is returned.
  EXPECT_EQ(screen->InsertPopup<PopD>(5), nullptr);
  EXPECT_EQ(Hooks(), (Lines{"D.OnEnter", "D.OnExit"}));
  EXPECT_EQ(screen->PopupFSM->CurrentStates().size(), 2u);

  // Index 0 is the bottom of the stack, so D goes beneath A and CurPopup does not change.
  auto d = screen->InsertPopup<PopD>(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(screen->PopupFSM->CurrentStates().front(), d);
  EXPECT_EQ(d->NextState, a.get());
  EXPECT_EQ(a->PreState, d.get());
  EXPECT_EQ(d->Parent, screen.get());
  EXPECT_EQ(screen->CurPopup, b.get());  // the top stays
  EXPECT_EQ(Stack(*screen), (Lines{"D", "A", "B"}));
}

TEST_F(PopupStackTest, LeavingTheScreenClosesEveryPopupLockedOrNot) {
  auto a = screen->AddPopup<PopA>();
  a->locked = true;
  auto b = screen->AddPopup<PopB>();
  auto c = b->AddPopup<PopC>();
  c->locked = true;
  Take();
  // Locks do not hold here. Popups leave from the top down, nested ones before their owner, then
  // the screen exits, and only after that is the next screen entered.
  ui->SetNextStateImmediately<OtherScreen>();
  EXPECT_EQ(Hooks(), (Lines{"C.OnExit", "B.OnExit", "A.OnExit", "Screen.OnExit", "OtherScreen.OnEnter"}));
  // The fixture's shared pointer keeps the old screen alive, so its emptied stack can still be
  // read.
  EXPECT_TRUE(screen->PopupFSM->CurrentStates().empty());
  EXPECT_EQ(screen->CurPopup, nullptr);
}

TEST_F(PopupStackTest, PopupsOfASubStateAreNotClosedByTheScreensMessages) {
  auto panel = ui->AddSubStateImmediately<Panel>();
  auto a = panel->AddPopup<PopA>();
  Take();
  Send("ClosePopup");
  Send("ClearPopup", true);
  // Both messages look at the screen's own stack, which is empty. ClosePopup reports that once,
  // and the forced clear reports nothing.
  EXPECT_EQ(Hooks(), (Lines{"Screen.OnNothingPopupToClose"}));
  EXPECT_EQ(Stack(*panel), (Lines{"A"}));
  // The popup can still be closed from its own side, which empties the panel's stack.
  a->SelfRemove(true);
  EXPECT_EQ(Hooks(), (Lines{"A.OnExit"}));
  EXPECT_TRUE(panel->IsEmptyPopup());
}

}  // namespace
