#pragma once
// Models of the sub-states: IModel marks them; GameModel (game sub-states) and
// UIModel (UI sub-states) are the plain bases with empty entry and exit
// hooks. States own their models (shared, so a view may keep one drawn).
namespace Zindle {

class IModel {
 public:
  virtual ~IModel() = default;
};

class GameModel : public IModel {
 public:
  virtual void OnEnter() {}
  virtual void OnExit() {}
};

class UIModel : public IModel {
 public:
  virtual void OnEnter() {}
  virtual void OnExit() {}
};

}  // namespace Zindle
