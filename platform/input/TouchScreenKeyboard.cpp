/*
 * Keeps one current on-screen keyboard and one clipboard text per world, each in a World slot.
 * Open() replaces the current keyboard, and the script calls then act on that one.
 */
#include "platform/input/TouchScreenKeyboard.h"

#include "platform/core/World.h"

namespace platform {
namespace {
struct KeyboardSlot {
  std::shared_ptr<TouchScreenKeyboard> current;
};
struct ClipboardSlot {
  std::string text;
};
}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type) {
  auto keyboard = std::make_shared<TouchScreenKeyboard>();
  keyboard->text_ = text;
  keyboard->type_ = type;
  auto& slot = World::Current().Slot<KeyboardSlot>();
  // Only a keyboard still visible loses focus; one already Done or Canceled keeps that result for
  // whoever holds it.
  if (slot.current && slot.current->status_ == Status::Visible) slot.current->status_ = Status::LostFocus;
  slot.current = keyboard;
  return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboardScript::current() {
  // Null until the first Open() in this world.
  return World::Current().Slot<KeyboardSlot>().current;
}

void TouchScreenKeyboardScript::Type(const std::string& text) {
  // Once the keyboard is done, canceled or out of focus, script input is ignored and its text
  // stays.
  if (auto k = current(); k && k->active()) k->text_ = text;
}

void TouchScreenKeyboardScript::Done() {
  if (auto k = current(); k && k->active()) k->status_ = TouchScreenKeyboard::Status::Done;
}

void TouchScreenKeyboardScript::Cancel() {
  if (auto k = current(); k && k->active()) k->status_ = TouchScreenKeyboard::Status::Canceled;
}

std::string Clipboard::text() { return World::Current().Slot<ClipboardSlot>().text; }
void Clipboard::SetText(std::string text) { World::Current().Slot<ClipboardSlot>().text = std::move(text); }

}  // namespace platform
