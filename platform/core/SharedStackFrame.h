#pragma once
// A call's frame on a list shared by nested calls (a handler the call runs
// may make the same call again): the call pushes its items above those of
// the calls it runs inside, reads them by index (a nested call may grow the
// list meanwhile) and they are popped when the frame ends, so that once the
// list has grown the calls allocate nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class SharedStackFrame {
 public:
  explicit SharedStackFrame(std::vector<T>& stack) : stack_(stack), base_(stack.size()) {}
  ~SharedStackFrame() { stack_.resize(base_); }
  SharedStackFrame(const SharedStackFrame&) = delete;
  SharedStackFrame& operator=(const SharedStackFrame&) = delete;

  template <class... A>
  void Push(A&&... args) {
    stack_.emplace_back(std::forward<A>(args)...);
  }
  // The items this frame pushed (a nested frame's are gone when it returns).
  size_t size() const { return stack_.size() - base_; }
  T& operator[](size_t i) { return stack_[base_ + i]; }

 private:
  std::vector<T>& stack_;
  size_t base_;
};

}  // namespace platform
