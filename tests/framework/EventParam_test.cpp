/*
 * Checks how event parameters are packed into typed tuples and read back. CreateEventParam builds
 * a shared tuple from its arguments; IsType tests the shape, TryCast copies the items out or
 * resets the outputs, and Cast returns the typed tuple or throws. WrapEventParam prepares the
 * argument of a one-value send. The reads rest on one rule: item count and static item types must
 * match exactly, with no numeric or base-class conversion.
 */
#include "framework/events/EventParam.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/events/IEventParamExtensions.h"
#include "platform/core/Vector3.h"

using namespace Zindle;

namespace {

// Base and Derived serve to show that the static type of a pointer decides a match, not the object
// behind it.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};

struct Toast {
  std::string text;
  int size = 0;
};

// A subclass of a tuple type is not that tuple type.
struct IntParamSubclass : EventParam<int> {
  IntParamSubclass() : EventParam<int>(1) {}
};

// One tuple of each arity; every reader must match its own shape only.
template <int N>
EventParamPtr Tuple() {
  // The branches for other values of N are discarded at compile time. The items are always the
  // first N of the same six, so a shorter tuple is the beginning of a longer one.
  if constexpr (N == 1) return CreateEventParam(1);
  if constexpr (N == 2) return CreateEventParam(1, true);
  if constexpr (N == 3) return CreateEventParam(1, true, 2.5f);
  if constexpr (N == 4) return CreateEventParam(1, true, 2.5f, std::string("four"));
  if constexpr (N == 5) return CreateEventParam(1, true, 2.5f, std::string("four"), 5L);
  if constexpr (N == 6) return CreateEventParam(1, true, 2.5f, std::string("four"), 5L, 'c');
}

template <int N>
bool IsShape(const EventParamPtr& p) {
  if constexpr (N == 1) return IsType<int>(p);
  if constexpr (N == 2) return IsType<int, bool>(p);
  if constexpr (N == 3) return IsType<int, bool, float>(p);
  if constexpr (N == 4) return IsType<int, bool, float, std::string>(p);
  if constexpr (N == 5) return IsType<int, bool, float, std::string, long>(p);
  if constexpr (N == 6) return IsType<int, bool, float, std::string, long, char>(p);
}

TEST(EventParam, EachShapeMatchesOnlyItself) {
  EventParamPtr tuples[] = {Tuple<1>(), Tuple<2>(), Tuple<3>(), Tuple<4>(), Tuple<5>(), Tuple<6>()};
  bool (*readers[])(const EventParamPtr&) = {&IsShape<1>, &IsShape<2>, &IsShape<3>,
                                             &IsShape<4>, &IsShape<5>, &IsShape<6>};
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(tuples[t]->Length(), t + 1);
    // All 36 pairs are tried. Reader 2 on tuple 3 must fail although the first two types agree: a
    // matching prefix is not a match.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(readers[r](tuples[t]), r == t) << "reader " << r + 1 << " on tuple " << t + 1;
    for (int r = 0; r < 6; ++r) EXPECT_FALSE(readers[r](nullptr));
  }
}

TEST(EventParam, ItemTypesMustMatchExactly) {
  EXPECT_TRUE(IsType<int>(CreateEventParam(1)));
  EXPECT_FALSE(IsType<float>(CreateEventParam(1)));
  EXPECT_FALSE(IsType<int>(CreateEventParam(1, 2)));
  EXPECT_FALSE(IsType<long>(CreateEventParam(1)));
  Derived d;
  // &d makes a tuple of Derived*. Naming Base* explicitly, as the next line does, stores the same
  // address under the type that is asked for.
  EXPECT_FALSE(IsType<Base*>(CreateEventParam(&d)));
  EXPECT_TRUE(IsType<Base*>(CreateEventParam<Base*>(&d)));
  EXPECT_TRUE(IsType<std::string>(CreateEventParam("text")));  // text is always a std::string
  EXPECT_FALSE(IsType<int>(std::make_shared<IntParamSubclass>()));
}

TEST(EventParam, TryCastCopiesItemsOrSetsDefaults) {
  int i = 9;
  bool b = true;
  // Wanted is <int, bool>, given is <int, int>. The first item would fit, yet i goes from 9 to 0
  // and not to 3: items are copied all together or not at all.
  EXPECT_FALSE(TryCast(CreateEventParam(3, 4), i, b));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(b);

  std::string text = "x";
  platform::Vector3 v(1, 2, 3);
  Toast toast{"old", 5};
  Derived other;
  Base* ref = &other;
  EXPECT_FALSE(TryCast(EventParamPtr(), text, v, toast, ref));
  EXPECT_EQ(text, "");
  EXPECT_EQ(v, platform::Vector3::zero());
  EXPECT_EQ(toast.text, "");
  EXPECT_EQ(toast.size, 0);
  EXPECT_EQ(ref, nullptr);

  Derived d;
  // Without the cast the last item would be stored as Derived*, and the read into a Base* below
  // would fail.
  auto p = CreateEventParam(std::string("key"), platform::Vector3(4, 5, 6), Toast{"hi", 36}, static_cast<Base*>(&d));
  EXPECT_TRUE(TryCast(p, text, v, toast, ref));
  EXPECT_EQ(text, "key");
  EXPECT_EQ(v, platform::Vector3(4, 5, 6));
  EXPECT_EQ(toast.text, "hi");
  EXPECT_EQ(ref, &d);

  char c = 'a';
  long l = 0;
  float f = 0;
  EXPECT_TRUE(TryCast(Tuple<6>(), i, b, f, text, l, c));
  EXPECT_EQ(c, 'c');
  EXPECT_EQ(l, 5L);
}

TEST(EventParam, CastRaisesDistinctErrors) {
  EXPECT_THROW(Cast<bool>(EventParamPtr()), platform::NullReferenceError);
  EXPECT_THROW(Cast<bool>(CreateEventParam(1)), platform::InvalidCastError);
  // The extra parentheses keep the commas of the template list from splitting the macro argument.
  EXPECT_THROW((Cast<int, bool, float, std::string, long, char>(Tuple<5>())), platform::InvalidCastError);
  auto six = Cast<int, bool, float, std::string, long, char>(Tuple<6>());
  EXPECT_EQ(six.item4, "four");
  EXPECT_EQ(six.item6, 'c');
}

TEST(EventParam, OneValueSendWrapping) {
  // A ready tuple passes through unchanged, whatever its length.
  auto pair = CreateEventParam(1, 2);
  EXPECT_EQ(WrapEventParam(pair), pair);
  EventParamPtr held = pair;
  EXPECT_EQ(WrapEventParam(held), pair);
  // Null gives no parameters.
  EXPECT_EQ(WrapEventParam(nullptr), nullptr);
  EXPECT_EQ(WrapEventParam(EventParamPtr()), nullptr);
  // A typed null pointer also gives a null result, not a one-item tuple that holds null.
  EXPECT_EQ(WrapEventParam(static_cast<Base*>(nullptr)), nullptr);
  EXPECT_EQ(WrapEventParam(static_cast<const char*>(nullptr)), nullptr);
  // Any other value becomes a one-item tuple of its static type.
  EXPECT_TRUE(IsType<float>(WrapEventParam(0.5f)));
  EXPECT_TRUE(IsType<std::string>(WrapEventParam("literal")));
  Derived d;
  EXPECT_TRUE(IsType<Base*>(WrapEventParam<Base*>(&d)));
  EXPECT_TRUE(IsType<Derived*>(WrapEventParam(&d)));
  // A tuple given by value keeps its exact type.
  EXPECT_TRUE((IsType<int, int>(WrapEventParam(EventParam<int, int>(1, 2)))));
}

}  // namespace
