/*
 * Finds, reads and presses what is on the canvas, with objects named by their path from the root.
 * PathOf builds the paths that Clickable and Press look up again, and PopupObject supplies the
 * root whose texts are listed. Nothing is kept between calls, so each answer holds only for the
 * frame it was asked in.
 */
#include "Screens.h"

#include <cstdio>

#include "framework/popups/UIBasePopupView.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "ui/tutorial/UICutscene.h"
#include "ui/tutorial/UITutorialState.h"

namespace screens {

// Each popup can hold another, so the chain is followed to its end: a screen with A open and B
// over A gives B. No screen or no popup gives an empty name.
std::string TopPopupName() {
  auto screen = Zindle::UIStateManager::Instance()->GetCurState();
  const Zindle::UIState* top = nullptr;
  for (const Zindle::UIState* node = screen.get(); node && node->CurPopup; node = node->CurPopup) top = node->CurPopup;
  return top ? top->GetStateType().name() : "";
}

bool Clickable(const std::string& path) {
  platform::GameObject* object = platform::GameObject::Find(path);
  if (object == nullptr) return false;
  auto at = platform::UITest::ScreenCenter(object);
  platform::GameObject* top = at ? platform::UITest::Raycast(*at) : nullptr;
  // The ray may hit a part inside the button, such as its label, so descendants count as the
  // button.
  if (top && top->transform()->IsChildOf(object->transform())) return true;
  // A tutorial highlights the button under its own copy: that is pressed.
  UITutorialView* tutorial = UITutorialView::Current();
  UICutsceneFocus* focus = tutorial ? tutorial->CutSceneFocus.get() : nullptr;
  return top && focus && focus->gameObject()->activeInHierarchy() && focus->RectButton &&
         top == focus->RectButton->gameObject();
}

// Null covers both a click that failed and one that nothing took; each prints its own reason. The
// object returned is the one that took the press, which need not be the one at `path`.
platform::GameObject* Press(const std::string& path) {
  auto clicked = platform::UITest::Click(path);
  if (!clicked) {
    std::fprintf(stderr, "zindle-game: %s\n", clicked.message().c_str());
    return nullptr;
  }
  if (*clicked == nullptr) {
    auto at = platform::UITest::ScreenCenter(path);
    platform::GameObject* top = at ? platform::UITest::Raycast(*at) : nullptr;
    std::fprintf(stderr, "zindle-game: nothing took the click on %s (on top there: %s)\n", path.c_str(),
                 top ? PathOf(top).c_str() : "nothing");
  }
  return *clicked;
}

std::string PathOf(const platform::GameObject* object) {
  std::string path;
  // Climbs from the object to its root and puts each name in front; null gives an empty path.
  for (const platform::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    path = "/" + t->gameObject()->name() + path;
  return path;
}

platform::GameObject* PopupObject(const std::string& templateName) {
  platform::GameObject* found = nullptr;
  // Matches the start of the name, so an instance with a suffix is found too. With several matches
  // the last one wins.
  for (auto* view : platform::FindObjectsOfType<Zindle::UIBasePopupView<>>())
    if (view->gameObject()->name().rfind(templateName, 0) == 0) found = view->gameObject();
  return found;
}

std::vector<std::string> Texts(platform::GameObject* root) {
  std::vector<std::string> lines;
  if (root == nullptr) return lines;
  const std::string base = PathOf(root);
  for (auto* text : root->GetComponentsInChildren<platform::Text>()) {
    if (text->text().empty()) continue;
    std::string shown = text->text();
    // Line breaks become spaces so that each text stays one line of output.
    for (char& c : shown)
      if (c == '\n') c = ' ';
    // Cuts the root's own path off: under /A/B, a text at /A/B/Body/Gold is listed as /Body/Gold.
    lines.push_back(PathOf(text->gameObject()).substr(base.size()) + " = " + shown);
  }
  return lines;
}

void PrintTexts(const std::string& label, platform::GameObject* root) {
  for (const std::string& line : Texts(root)) std::printf("%s: %s\n", label.c_str(), line.c_str());
}

}  // namespace screens
