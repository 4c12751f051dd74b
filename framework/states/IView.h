#pragma once
// View interfaces: IView<> marks a view; IView<T> is one that is entered with
// its model. The model is shared with the state that made it.
#include <memory>

namespace Zindle {

template <class T = void>
class IView;

template <>
class IView<void> {
 public:
  virtual ~IView() = default;
};

template <class T>
class IView : public IView<void> {
 public:
  virtual void OnEnter(const std::shared_ptr<T>& model) = 0;
};

}  // namespace Zindle
