#pragma once
// What the scripted player reads off the screen: the top popup, objects by
// their path and the texts a popup shows.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace screens {

// The current screen's top popup state's type name; empty with none open.
std::string TopPopupName();
// What a person waits for before a press: the object at `path` is on top
// where it shows, or a tutorial's highlight of it is.
bool Clickable(const std::string& path);
// Presses the object at `path` on the canvas: the object that took the
// press, or null (why is said on the standard error).
platform::GameObject* Press(const std::string& path);
// "/Root/.../Object".
std::string PathOf(const platform::GameObject* object);
// The shown popup view whose object is named after the template, or null.
platform::GameObject* PopupObject(const std::string& templateName);
// Every shown text under `root`, one "path = text" line each, paths inside it.
std::vector<std::string> Texts(platform::GameObject* root);
// The same, printed with `label` in front of each.
void PrintTexts(const std::string& label, platform::GameObject* root);

}  // namespace screens
