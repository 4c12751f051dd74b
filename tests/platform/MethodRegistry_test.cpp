/*
 * Looks up methods by "Class.Method" text and calls them through a MethodBinding on a live
 * component. Lookup yields a MethodInfo pointer or null, while binding also checks the target's
 * type and the argument list. A binding stops working once its target has been destroyed.
 */
#include "platform/assets/MethodRegistry.h"

#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "platform/assets/MethodBinding.h"

using namespace platform;
using assettest::AlertView;

TEST(MethodRegistry, FindsMethodsOnTheClassOrItsRegisteredBases) {
  const MethodInfo* confirm = MethodRegistry::Find("AlertView.OnConfirmClick");
  ASSERT_NE(confirm, nullptr);
  // Comparing pointers shows that the short and the prefixed class name reach one shared entry,
  // not two equal copies.
  EXPECT_EQ(confirm, MethodRegistry::Find("AssetTest.AlertView.OnConfirmClick"));
  EXPECT_EQ(confirm->qualifiedName(), "AlertView.OnConfirmClick");

  const MethodInfo* close = MethodRegistry::Find("AlertView.OnCloseClick");  // registered by BaseView
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close, MethodRegistry::Find("BaseView.OnCloseClick"));
  EXPECT_EQ(MethodRegistry::Find("BaseView.OnConfirmClick"), nullptr);  // not upward from a base

  // An unknown method, an unknown class, and a missing class or method part each give null.
  for (const char* bad :
       {"AlertView.OnNope", "Nope.OnConfirmClick", "OnConfirmClick", ".OnConfirmClick", "AlertView."}) {
    EXPECT_EQ(MethodRegistry::Find(bad), nullptr) << bad;
  }
}

TEST(MethodRegistry, BindingCallsTheMethodOnItsTargetWhileItLives) {
  test::TestWorld w;
  GameObject* popup = GameObject::Create("Popup");
  auto* view = popup->AddComponent<AlertView>();
  auto* label = popup->AddComponent<assettest::Label>();

  MethodBinding<> click;
  EXPECT_FALSE(click.Invoke());
  EXPECT_FALSE(click.Bind(label, "AlertView.OnConfirmClick"));  // not an AlertView
  EXPECT_FALSE(click.Bind(view, "AlertView.OnToggle"));         // takes a bool
  // The refused attempts must leave the binding empty, not half set.
  EXPECT_FALSE(click.isBound());
  ASSERT_TRUE(click.Bind(view, "AlertView.OnCloseClick"));  // a base-class method
  EXPECT_TRUE(click.Invoke());
  // A count of exactly 1 shows that the Invoke before binding never reached the view.
  EXPECT_EQ(view->closeClicks, 1);

  MethodBinding<bool> toggle;
  ASSERT_TRUE(toggle.Bind(view, "AlertView.OnToggle"));
  EXPECT_TRUE(toggle.Invoke(true));
  EXPECT_TRUE(view->lastToggle);

  Destroy(popup);
  // The world is stepped after Destroy and before the checks, so they don't require the binding to
  // drop its target at the moment of the call.
  w->Step();
  EXPECT_FALSE(click.isBound());
  EXPECT_FALSE(click.Invoke());
}
