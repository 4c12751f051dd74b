#pragma once
// A random source that answers queued draws (and fails the test when it runs
// dry), installed into the current world for one owner while alive.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "framework/utilities/RandomSource.h"

namespace fwtest {

class ScriptedRandom : public Zindle::RandomSource {
 public:
  std::deque<float> floats;
  std::deque<int> ints;  // offsets from min
  int intDraws = 0;
  int floatDraws = 0;

  float Range(float min, float max) override {
    ++floatDraws;
    if (floats.empty()) {
      ADD_FAILURE() << "unexpected float draw";
      return min;
    }
    float v = floats.front();
    floats.pop_front();
    EXPECT_GE(v, min);
    EXPECT_LE(v, max);
    return v;
  }
  int Range(int min, int max) override {
    ++intDraws;
    if (ints.empty()) {
      ADD_FAILURE() << "unexpected int draw in [" << min << ", " << max << ")";
      return min;
    }
    int v = min + ints.front();
    ints.pop_front();
    EXPECT_LT(v, max);
    return v;
  }
};

// Owns the script; the world's slot holds a forwarding source.
class ScriptedFor {
 public:
  explicit ScriptedFor(Zindle::RandomSource::Owner owner) : owner_(owner) {
    Zindle::RandomSource::Replace(owner, std::make_unique<Forward>(script_));
  }
  ~ScriptedFor() { Zindle::RandomSource::Replace(owner_, nullptr); }
  ScriptedRandom* operator->() { return &script_; }
  ScriptedRandom& operator*() { return script_; }

 private:
  struct Forward : Zindle::RandomSource {
    explicit Forward(ScriptedRandom& s) : s(s) {}
    float Range(float a, float b) override { return s.Range(a, b); }
    int Range(int a, int b) override { return s.Range(a, b); }
    ScriptedRandom& s;
  };
  ScriptedRandom script_;
  Zindle::RandomSource::Owner owner_;
};

}  // namespace fwtest
