#pragma once
// The on-screen keyboard. Open() shows one (the last one opened is current);
// the player's typing and "done" come from TouchScreenKeyboardScript.
#include <memory>
#include <string>

namespace platform {

enum class TouchScreenKeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, NumberPad = 4 };

class TouchScreenKeyboard {
 public:
  enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

  // Opens the keyboard with its initial text; the world keeps it until the
  // next Open.
  static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text = "",
                                                   TouchScreenKeyboardType type = TouchScreenKeyboardType::Default);
  static bool isSupported() { return true; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Status status() const { return status_; }
  bool active() const { return status_ == Status::Visible; }
  bool done() const { return status_ == Status::Done; }
  TouchScreenKeyboardType type() const { return type_; }

 private:
  friend struct TouchScreenKeyboardScript;
  std::string text_;
  Status status_ = Status::Visible;
  TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
};

// What the player does on the open keyboard.
struct TouchScreenKeyboardScript {
  static std::shared_ptr<TouchScreenKeyboard> current();
  static void Type(const std::string& text);  // replaces the text
  static void Done();
  static void Cancel();
};

// The system clipboard of the current world.
struct Clipboard {
  static std::string text();
  static void SetText(std::string text);
};

}  // namespace platform
