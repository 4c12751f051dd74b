#pragma once
// The event list of a widget (a button's click, a toggle's change): handlers
// bound in templates (MethodBinding, persistent) run first, then listeners
// added at run time, in order. RemoveAllListeners drops only the run-time
// ones. Copies call the same handlers. Invoke lets a handler's error through.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/MethodBinding.h"

namespace platform {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  // A run-time listener; the id removes it again.
  ListenerId AddListener(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  bool RemoveListener(ListenerId id) {
    return std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }) > 0;
  }
  void RemoveAllListeners() { listeners_.clear(); }

  // A persistent handler bound by name, as a template binds it: a registered
  // method taking these arguments or none. False when it does not bind.
  bool AddPersistentListener(Component* target, std::string_view method) {
    Persistent call;
    if (call.withArgs.Bind(target, method)) {
      call.passesArgs = true;
    } else if (!call.noArgs.Bind(target, method)) {
      return false;
    }
    persistent_.push_back(std::move(call));
    return true;
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    // Snapshots: a handler may add or remove listeners while this runs.
    const std::vector<Persistent> persistent = persistent_;
    const auto listeners = listeners_;
    for (const Persistent& call : persistent) {
      if (call.passesArgs) {
        call.withArgs.Invoke(args...);
      } else {
        call.noArgs.Invoke();
      }
    }
    for (const auto& [id, listener] : listeners)
      if (listener) listener(args...);
  }

 private:
  friend struct JsonTraits<UIEvent>;
  struct Persistent {
    MethodBinding<Args...> withArgs;
    MethodBinding<> noArgs;
    bool passesArgs = false;
  };
  std::vector<Persistent> persistent_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

// In object files a list of handlers, [{"target": {"$ref": ""}, "method":
// "Class.Method"}, ...] (one handler object alone reads as a list of one);
// run-time listeners are not serialised.
template <class... Args>
struct JsonTraits<UIEvent<Args...>> {
  static constexpr const char* TypeName = "UIEvent";

  static void Write(JsonValue& out, const UIEvent<Args...>& event, WriteContext& ctx) {
    out = JsonValue::array();
    for (const auto& call : event.persistent_) {
      JsonValue item;
      if (call.passesArgs) {
        WriteJson(item, call.withArgs, ctx);
      } else {
        WriteJson(item, call.noArgs, ctx);
      }
      out.push_back(std::move(item));
    }
  }

  static Result<void> Read(const JsonValue& in, UIEvent<Args...>& event, ReadContext& ctx) {
    event.persistent_.clear();
    if (in.is_null()) return Ok();
    // Targets are resolved after the whole tree is read, into these very
    // bindings: the list must not move meanwhile.
    event.persistent_.reserve(in.is_array() ? in.size() : 1);
    if (in.is_object()) return ReadOne(in, event, ctx);
    if (!in.is_array()) return ctx.Mismatch("list of handlers", in);
    for (std::size_t i = 0; i < in.size(); ++i) {
      auto scope = ctx.Index(i);
      if (auto r = ReadOne(in[i], event, ctx); !r) return r;
    }
    return Ok();
  }

 private:
  static Result<void> ReadOne(const JsonValue& in, UIEvent<Args...>& event, ReadContext& ctx) {
    auto& call = event.persistent_.emplace_back();
    // A handler that takes no arguments is bound without them, as the
    // engine's event lists allow; any other signature is an error below.
    const MethodInfo* info = nullptr;
    if (in.is_object())
      if (auto m = in.find("method"); m != in.end() && m->is_string())
        info = MethodRegistry::Find(m->template get_ref<const std::string&>());
    if (info && info->signature == typeid(void()) && info->signature != typeid(void(Args...))) {
      if (auto r = ReadJson(in, call.noArgs, ctx); !r) return r;
    } else {
      if (auto r = ReadJson(in, call.withArgs, ctx); !r) return r;
      call.passesArgs = true;
    }
    return Ok();
  }
};

}  // namespace platform
