#pragma once
// The popup parts both sides share: pooled parameter objects with chained
// setters, the model that holds them while open, the popup state that loads
// its view from popupPath + popupName under popupRoot, and the view. Exiting
// gives the parameters back to their pool and destroys the view.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/events/IEventParamExtensions.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/sound/SoundHook.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Zindle {

using PopupAction = std::function<void()>;
// Called in the order added; empty stands for none.
using PopupActions = std::vector<PopupAction>;

namespace detail {

// The fields of every popup parameter object.
class PopupParamData {
 public:
  virtual ~PopupParamData() = default;

  platform::Ref<platform::Transform> popupRoot;  // the view's parent
  std::string popupName;                         // the template's name
  std::string popupPath;                         // put right before the name, no separator added
  PopupActions onConfirmCallback;
  PopupActions onCancelCallback;
  PopupActions onCloseCallback;
  bool isLockClose = false;  // refuses a close that is not forced

  PopupActions& OnConfirmCallback() { return onConfirmCallback; }
  PopupActions& OnCancelCallback() { return onCancelCallback; }
  PopupActions& OnCloseCallback() { return onCloseCallback; }
  bool IsLockClose() const { return isLockClose; }

  // Clears the three lists and the lock; root, name and path stay.
  virtual void Initialize() {
    onConfirmCallback.clear();
    onCancelCallback.clear();
    onCloseCallback.clear();
    isLockClose = false;
  }
  virtual void OnExit() {}
};

inline void SetActions(PopupActions& list, PopupAction action) {
  list.clear();
  if (action) list.push_back(std::move(action));
}

// The chained setters on any parameter class derived from TBase; each
// returns its first argument.
template <class TBase>
struct PopupContextExtention {
  template <class T>
  static T* SetPoupRoot(T* t, platform::Transform* poupRoot) {
    Check<T>();
    t->popupRoot = poupRoot;
    return t;
  }
  template <class T>
  static T* SetPopupName(T* t, std::string popupName) {
    Check<T>();
    t->popupName = std::move(popupName);
    return t;
  }
  template <class T>
  static T* AddConfirmCallback(T* t, PopupAction callback) {
    Check<T>();
    if (callback) t->onConfirmCallback.push_back(std::move(callback));
    return t;
  }
  template <class T>
  static T* AddCancelCallback(T* t, PopupAction callback) {
    Check<T>();
    if (callback) t->onCancelCallback.push_back(std::move(callback));
    return t;
  }
  template <class T>
  static T* AddCloseCallback(T* t, PopupAction callback) {
    Check<T>();
    if (callback) t->onCloseCallback.push_back(std::move(callback));
    return t;
  }
  // Replace the whole list; null clears it.
  template <class T>
  static T* SetConfirmCallback(T* t, PopupAction callback) {
    Check<T>();
    SetActions(t->onConfirmCallback, std::move(callback));
    return t;
  }
  template <class T>
  static T* SetCancelCallback(T* t, PopupAction callback) {
    Check<T>();
    SetActions(t->onCancelCallback, std::move(callback));
    return t;
  }
  template <class T>
  static T* SetCloseCallback(T* t, PopupAction callback) {
    Check<T>();
    SetActions(t->onCloseCallback, std::move(callback));
    return t;
  }
  template <class T>
  static T* SetLockClose(T* t, bool isLockClose) {
    Check<T>();
    t->isLockClose = isLockClose;
    return t;
  }

 private:
  template <class T>
  static constexpr void Check() {
    static_assert(std::is_base_of_v<TBase, T>, "a popup parameter of this side");
  }
};

// A T from the current world's pool of T, initialised.
template <class T>
T* CreatePooled() {
  T* t = ObjectPoolManager<T>::Instance()->Get();
  t->Initialize();
  return t;
}

// The pooled parameter class T of one side (TBase): Create takes a T from
// the current world's pool of T and initialises it; Dispose gives it back.
// The same setters as the extension, as members for chaining.
template <class T, class TBase>
class PopupParamOf : public TBase {
  using Ext = PopupContextExtention<TBase>;

 public:
  static T* Create() { return CreatePooled<T>(); }
  // Nothing checks for a second return; the pool ignores an idle one.
  static void Dispose(T* t) { ObjectPoolManager<T>::Instance()->Return(t); }

  T* SetPoupRoot(platform::Transform* root) { return Ext::SetPoupRoot(Self(), root); }
  T* SetPopupName(std::string name) { return Ext::SetPopupName(Self(), std::move(name)); }
  T* AddConfirmCallback(PopupAction callback) { return Ext::AddConfirmCallback(Self(), std::move(callback)); }
  T* AddCancelCallback(PopupAction callback) { return Ext::AddCancelCallback(Self(), std::move(callback)); }
  T* AddCloseCallback(PopupAction callback) { return Ext::AddCloseCallback(Self(), std::move(callback)); }
  T* SetConfirmCallback(PopupAction callback) { return Ext::SetConfirmCallback(Self(), std::move(callback)); }
  T* SetCancelCallback(PopupAction callback) { return Ext::SetCancelCallback(Self(), std::move(callback)); }
  T* SetCloseCallback(PopupAction callback) { return Ext::SetCloseCallback(Self(), std::move(callback)); }
  T* SetLockClose(bool isLockClose) { return Ext::SetLockClose(Self(), isLockClose); }

 private:
  T* Self() { return static_cast<T*>(this); }
};

// The model of an open popup: it holds the parameter object.
template <class TParam>
class PopupModel {
 public:
  virtual ~PopupModel() = default;

  TParam* BaseParam = nullptr;  // pooled; not owned

  platform::Transform* PopupRoot() const { return BaseParam ? BaseParam->popupRoot.get() : nullptr; }
  std::string PopupName() const { return BaseParam ? BaseParam->popupName : std::string(); }
  std::string PopupPath() const { return BaseParam ? BaseParam->popupPath : std::string(); }

  virtual void OnEnter(TParam* param) { BaseParam = param; }
  // The parameter's exit (concrete ones go back to their pool there); the
  // pointer stays set.
  virtual void OnExit() {
    if (BaseParam) BaseParam->OnExit();
  }
  void AddCloseCallback(PopupAction callback) {
    if (BaseParam && callback) BaseParam->onCloseCallback.push_back(std::move(callback));
  }
};

// A popup state of one side (Tree) with a model and a view from a template.
template <class Tree, class TModel, class TView>
class PopupState : public Tree::Sub {
  using Base = typename Tree::Sub;

 public:
  std::shared_ptr<TModel> Model;
  platform::Ref<TView> View;

  void SetParams(EventParamPtr stateParams) override { Base::SetParams(std::move(stateParams)); }
  // The model, the close action that sends "ClosePopup" to this side's
  // manager (after the caller's own close actions), then the view.
  void OnEnter() override {
    Base::OnEnter();
    OnEnterModel();
    if (Model) Model->AddCloseCallback([] { Tree::SendClosePopup(); });
    OnEnterView();
  }
  // Own popups closed, the parameters back (model exit), the view destroyed.
  void OnExit() override {
    Base::OnExit();
    if (Model) {
      Model->OnExit();
      Model = nullptr;
    }
    if (TView* view = View.get()) {
      platform::Destroy(view->gameObject());
      view->OnExit();
      View = nullptr;
    }
  }
  bool IsLockClose() override { return Model && Model->BaseParam && Model->BaseParam->isLockClose; }

  // Makes the model. A concrete state then gives it its parameter object
  // (ParamOrCreate) with Model->OnEnter.
  virtual void OnEnterModel() {
    if (!Model) Model = std::make_shared<TModel>();
  }
  // Loads and places the view when there is none, then enters it.
  virtual void OnEnterView() {
    if (!View) View = LoadView();
    if (TView* view = View.get()) view->OnEnter(Model);
  }

 protected:
  // The parameter object the request carried as a one-item tuple of TParam*,
  // else a fresh one from its pool (the parameterless Create).
  template <class TParam>
  TParam* ParamOrCreate() const {
    TParam* param = nullptr;
    if (TryCast(this->StateParams, param) && param) return param;
    return CreatePooled<TParam>();
  }

 private:
  TView* LoadView() {
    const std::string path = Model ? Model->PopupPath() + Model->PopupName() : std::string();
    TView* original = path.empty() ? nullptr : platform::Resources::Load<TView>(path);
    if (!original) {
      platform::Debug::LogError("[Zindle Popup] no popup template with its view at \"" + path + "\"");
      return nullptr;
    }
    TView* view = platform::Instantiate(original, Model->PopupRoot(), false);
    if (!view) return nullptr;
    platform::Transform* t = view->transform();
    t->SetLocalPosition(platform::Vector3::zero());
    t->SetLocalRotation(platform::Quaternion::identity());
    t->SetLocalScale(platform::Vector3::one());
    return view;
  }
};

// The view component of a popup of one side (TBase, the side's declared view
// class, holds openSoundKey and names OnCloseClick for the click handlers of
// the templates).
template <class Tree, class TBase, class T>
class PopupView : public TBase {
 public:
  std::shared_ptr<T> Model;

  virtual void OnEnter(const std::shared_ptr<T>& model) {
    Model = model;
    if (!this->openSoundKey.empty()) SoundHook::OnPlay(this->openSoundKey);
  }
  virtual void OnExit() {}
  virtual void OnRefresh() {}
  virtual void OnEnterComplete() {}
  // Runs the close list once (the caller's actions, then "ClosePopup") and
  // clears it. While the popup is locked the close would be refused, so only
  // "ClosePopup" goes (the popup's OnBlockClosePopup runs) and the list stays
  // for a click once the lock is lifted.
  void OnCloseClick() override {
    std::shared_ptr<T> model = Model;
    auto* param = model ? model->BaseParam : nullptr;
    if (!param || param->onCloseCallback.empty()) return;
    if (param->isLockClose) {
      Tree::SendClosePopup();
      return;
    }
    // Taken out first: closing gives the parameters back to their pool,
    // where another opening may take and fill them.
    PopupActions actions = std::exchange(param->onCloseCallback, {});
    for (auto& action : actions)
      if (action) action();
  }
};

}  // namespace detail
}  // namespace Zindle
