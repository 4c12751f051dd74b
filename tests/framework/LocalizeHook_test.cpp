/*
 * Checks that NotifyChanged calls listeners in the order they were added, skips removed ones, and
 * keeps the lists of two worlds apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/localisation/LocalizeHook.h"

namespace {

using Zindle::LocalizeHook;

TEST(LocalizeHook, ChangeNoticeReachesListenersInOrder) {
  test::TestWorld w;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference: the id is known only
  // after the second listener is added.
  LocalizeHook::ListenerId second = 0;
  LocalizeHook::AddChangeListener([&] {
    heard.push_back("first");
    LocalizeHook::RemoveChangeListener(second);  // not called after its removal
  });
  second = LocalizeHook::AddChangeListener([&] { heard.push_back("second"); });
  LocalizeHook::ListenerId third = LocalizeHook::AddChangeListener([&] { heard.push_back("third"); });
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));

  heard.clear();
  LocalizeHook::RemoveChangeListener(third);
  // An unknown id changes nothing.
  LocalizeHook::RemoveChangeListener(12345);
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

  // Each world keeps its own listeners.
  test::TestWorld other;
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
