#pragma once
// HeadAttribute: an inspector marker taking one to three values for the
// editor's heading; it keeps none of them and nothing reads it.
class HeadAttribute {
 public:
  template <class A>
  explicit HeadAttribute(const A&) {}
  template <class A, class B>
  HeadAttribute(const A&, const B&) {}
  template <class A, class B, class C>
  HeadAttribute(const A&, const B&, const C&) {}
};
