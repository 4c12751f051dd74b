/*
 * Checks rectangles held as x, y, width and height, and the end of a RangeInt. Moving one edge
 * keeps the opposite one in place, so the size changes with it.
 */
#include "platform/core/Rect.h"

#include <gtest/gtest.h>

#include "platform/core/RangeInt.h"

using platform::Rect;
using platform::Vector2;

TEST(Rect, EdgesAndSetters) {
  Rect r{1, 2, 10, 20};
  EXPECT_TRUE(r.center().ExactlyEquals({6, 12}));
  EXPECT_TRUE(r.max().ExactlyEquals({11, 22}));
  r.SetXMin(3);  // right edge stays at 11
  EXPECT_EQ(r, (Rect{3, 2, 8, 20}));
  r.SetYMax(12);  // bottom edge stays at 2
  EXPECT_EQ(r, (Rect{3, 2, 8, 10}));
  // The upper edge stays at 12, so the height grows from 10 to 14.
  r.SetYMin(-2);
  EXPECT_EQ(r.yMax(), 12.0f);
  r.SetXMax(5);
  EXPECT_EQ(r, (Rect{3, -2, 2, 14}));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
}

TEST(Rect, ContainsAndOverlaps) {
  Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_TRUE(r.Contains({9.99f, 5}));
  EXPECT_FALSE(r.Contains({10, 5}));  // max edge is outside
  EXPECT_FALSE(r.Contains({-0.01f, 5}));
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching only
  EXPECT_FALSE(r.Overlaps({0, 20, 5, 5}));
}

TEST(Rect, NormalizedPoints) {
  Rect r{10, 20, 100, 50};
  // Position plus fraction times size: 10 + 0.5 * 100 = 60 and 20 + 1 * 50 = 70.
  EXPECT_TRUE(Rect::NormalizedToPoint(r, {0.5f, 1}).ExactlyEquals({60, 70}));
  EXPECT_TRUE(Rect::NormalizedToPoint(r, {2, -1}).ExactlyEquals({110, 20}));  // clamped
  EXPECT_TRUE(Rect::PointToNormalized(r, {35, 45}).ExactlyEquals({0.25f, 0.5f}));
  // Clamped as well: the raw result would be -0.1 and 1.6.
  EXPECT_TRUE(Rect::PointToNormalized(r, {0, 100}).ExactlyEquals({0, 1}));
}

TEST(RangeInt, End) { EXPECT_EQ((platform::RangeInt{3, 4}).end(), 7); }
