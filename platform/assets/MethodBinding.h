#pragma once
// A serialised handler (a button's click, an event trigger's entry): a
// registered method and the component of its class it runs on. Bad names,
// other parameters or a missing target are load errors; Invoke does nothing
// once the target is gone.
#include <string>
#include <string_view>

#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"

namespace platform {

// In object files:
//   {"target": {"$ref": "Body"}, "method": "UIAlertPopupView.OnConfirmClick"}
// the target being the first component of the method's class on that object.
template <class... Args>
class MethodBinding {
 public:
  using Call = std::function<void(Component&, Args...)>;

  MethodBinding() = default;

  // Binds `method` ("Class.Method") on `target`; false (and the binding left
  // as it was) when the method is unknown, takes other parameters or `target`
  // is not of its class.
  bool Bind(Component* target, std::string_view method) {
    const MethodInfo* info = Lookup(method);
    if (!info || IsNull(target) || !info->accepts(*target)) return false;
    info_ = info;
    target_.Reset(target);
    return true;
  }

  // The registered method with these parameters, or null.
  static const MethodInfo* Lookup(std::string_view method) {
    const MethodInfo* info = MethodRegistry::Find(method);
    return info && info->signature == typeid(void(Args...)) ? info : nullptr;
  }

  bool isBound() const { return info_ != nullptr && target_.get() != nullptr; }
  Component* target() const { return target_.get(); }
  const MethodInfo* method() const { return info_; }

  // Calls the method on its target; false when unbound or the target is gone.
  // What the method throws reaches the caller (a button calls it in World::Guard).
  bool Invoke(Args... args) const {
    Component* target = target_.get();
    if (!info_ || !target || !info_->accepts(*target)) return false;
    std::any_cast<const Call&>(info_->call)(*target, std::forward<Args>(args)...);
    return true;
  }

 private:
  friend struct JsonTraits<MethodBinding>;
  const MethodInfo* info_ = nullptr;
  Ref<Component> target_;
};

template <class... Args>
struct JsonTraits<MethodBinding<Args...>> {
  static constexpr const char* TypeName = "MethodBinding";

  static void Write(JsonValue& out, const MethodBinding<Args...>& binding, WriteContext& ctx) {
    out = JsonValue::object();
    WriteJson(out["target"], binding.target_, ctx);
    out["method"] = binding.info_ ? binding.info_->qualifiedName() : std::string();
  }

  static Result<void> Read(const JsonValue& in, MethodBinding<Args...>& binding, ReadContext& ctx) {
    if (in.is_null()) {
      binding = MethodBinding<Args...>();
      return Ok();
    }
    if (!in.is_object()) return ctx.Mismatch("MethodBinding", in);
    auto method = in.find("method");
    if (method == in.end() || !method->is_string()) {
      auto scope = ctx.Field("method");
      return ctx.Fail("expected the handler name \"Class.Method\"");
    }
    const std::string& name = method->template get_ref<const std::string&>();
    const MethodInfo* info = MethodRegistry::Find(name);
    if (!info) {
      auto scope = ctx.Field("method");
      return ctx.Fail("unknown handler \"" + name + "\"");
    }
    if (info->signature != typeid(void(Args...))) {
      auto scope = ctx.Field("method");
      return ctx.Fail("handler \"" + name + "\" takes other parameters");
    }
    binding.info_ = info;
    binding.target_.Reset();
    auto target = in.find("target");
    if (target == in.end() || target->is_null()) {
      auto scope = ctx.Field("target");
      return ctx.Fail("handler \"" + name + "\" has no target");
    }
    // The component is the one of the method's class.
    JsonValue typed = *target;
    if (typed.is_object() && typed.contains("$ref")) typed["type"] = TypeRegistry::FullName(info->owner);
    auto scope = ctx.Field("target");
    return ReadJson(typed, binding.target_, ctx);
  }
};

}  // namespace platform
