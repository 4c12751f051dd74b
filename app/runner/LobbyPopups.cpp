/*
 * Walks through the lobby's popups one after another and prints what they show. Tour holds the
 * steps: a click waits for a clear target, Open waits for the popup's state, lets it settle and
 * prints it, and Close waits for the state beneath. Object paths returned by Open are the base for
 * later clicks inside that popup. Nested popups are closed from the top down, and the first step
 * that fails ends the run.
 */
#include "LobbyPopups.h"
#include "TutorialPlay.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Screens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/popups/lobby/UIAttendancePopup.h"

namespace {

using screens::PathOf;
using screens::PopupObject;
using screens::PrintTexts;
using screens::TopPopupName;

const char* const kLobby = "/UIRoot/CanvasRoot/LobbyView/LobbyMain/";

struct Tour {
  harness::GameHarness& game;
  harness::HarnessWorld& world;

  // Two stages: frames are run for up to 10 simulated seconds until the path can be clicked, then
  // it is pressed without another frame between. An animation or a popup still covering the button
  // therefore delays the click instead of failing it.
  bool Click(const std::string& path) {
    auto clear = game.StepUntil([&] { return world.Do([&] { return screens::Clickable(path); }); }, 10,
                                ("a clear view of " + path).c_str());
    if (!clear) std::fprintf(stderr, "zindle-game: %s\n", clear.failure.c_str());
    if (!clear) return false;
    return world.Do([&] { return screens::Press(path) != nullptr; });
  }
  // On a timeout it also prints which popup is on top, which tells a click that opened nothing
  // from one that opened something else.
  bool WaitFor(const std::string& state, const char* what) {
    auto shown = game.StepUntil([&] { return world.Do([&] { return TopPopupName() == state; }); }, 10, what);
    if (!shown)
      std::fprintf(stderr, "zindle-game: %s (on top: %s)\n", shown.failure.c_str(),
                   world.Do([] { return TopPopupName(); }).c_str());
    return static_cast<bool>(shown);
  }
  // Lets the popup settle (its opening, timers, replies) for a simulated
  // second at least, until nothing under it shows "Loading".
  void Settle(const std::string& templateName) {
    // Frames 1 to 60 answer false whatever is shown, so the search for "Loading" starts at frame
    // 61. A popup that has vanished counts as settled. The result is not used: after 10 seconds
    // the caller goes on.
    int frames = 0;
    game.StepUntil(
        [&] {
          if (++frames <= 60) return false;
          return world.Do([&] {
            platform::GameObject* popup = PopupObject(templateName);
            if (!popup) return true;
            for (auto* t : popup->GetComponentsInChildren<platform::Transform>())
              if (t->gameObject()->name() == "Loading") return false;
            return true;
          });
        },
        10, "the popup settled");
  }
  // Clicks `button`, waits for `state`, prints `templateName`'s texts; the popup object's path.
  std::string Open(const std::string& button, const std::string& state, const std::string& templateName) {
    if (!Click(button) || !WaitFor(state, templateName.c_str())) return "";
    Settle(templateName);
    return world.Do([&] {
      platform::GameObject* popup = PopupObject(templateName);
      if (!popup) std::fprintf(stderr, "zindle-game: no view of %s shown\n", templateName.c_str());
      if (!popup) return std::string();
      std::printf("opened: %s\n", templateName.c_str());
      PrintTexts(templateName, popup);
      // Which days show their reward to claim and which show it claimed.
      for (auto* day : popup->GetComponentsInChildren<UIAttendanceElement>()) {
        const bool claimable = day->goReward && day->goReward->activeInHierarchy();
        const bool claimed = day->goRewarded && day->goRewarded->activeInHierarchy();
        // Cuts the popup's own path off the front, so a day is printed by its place inside the
        // popup.
        std::printf("%s: %s%s%s\n", templateName.c_str(),
                    PathOf(day->gameObject()).substr(PathOf(popup).size()).c_str(), claimable ? " claimable" : "",
                    claimed ? " claimed" : "");
      }
      return PathOf(popup);
    });
  }
  // `below` is the state expected on top once this popup is gone: the parent's for a nested popup.
  bool Close(const std::string& popupPath, const std::string& templateName, const std::string& below) {
    if (!Click(popupPath + "/Body/CloseButton") || !WaitFor(below, "the popup closed")) return false;
    std::printf("closed: %s\n", templateName.c_str());
    // Its closing runs a few frames over what lies below.
    int frames = 0;
    // Runs 61 frames, so that the next click does not meet the closing popup.
    game.StepUntil([&] { return ++frames > 60; }, 5, "the popup gone");
    return true;
  }
  bool Visit(const std::string& button, const std::string& templateName) {
    const std::string path = Open(std::string(kLobby) + button, templateName + "State", templateName);
    return !path.empty() && Close(path, templateName, "");
  }
};

}  // namespace

int RunLobbyPopups(harness::GameHarness& game, harness::HarnessWorld& world) {
  // A lobby tutorial locks the popups' close until it is played.
  if (!PlayLobbyTutorial(game, world, 60)) return 1;
  Tour tour{game, world};
  // Button and popup names are listed in pairs because one does not follow from the other:
  // RankingButton opens UILeaderboardPopup.
  for (const auto& [button, popup] :
       std::vector<std::pair<std::string, std::string>>{{"AttendanceButton", "UIAttendancePopup"},
                                                        {"BoosterButton", "UIBoosterPopup"},
                                                        {"ShopButton", "UIShopPopup"},
                                                        {"RankingButton", "UILeaderboardPopup"}})
    if (!tour.Visit(button, popup)) return 1;

  // The characters, then the selected one's info above them.
  const std::string collection =
      tour.Open(std::string(kLobby) + "CardButton", "UICharacterCollectionPopupState", "UICharacterCollectionPopup");
  if (collection.empty()) return 1;
  // The upgrade button lies inside the collection popup, so the collection stays open here and is
  // closed after the info popup.
  const std::string info =
      tour.Open(collection + "/Body/UpgradeButton", "UICharacterInfoPopupState", "UICharacterInfoPopup");
  if (info.empty() || !tour.Close(info, "UICharacterInfoPopup", "UICharacterCollectionPopupState") ||
      !tour.Close(collection, "UICharacterCollectionPopup", ""))
    return 1;

  // The options, with the nickname and language popups above them.
  const std::string option = tour.Open(std::string(kLobby) + "OptionButton", "UIOptionPopupState", "UIOptionPopup");
  if (option.empty()) return 1;
  for (const auto& [button, popup] : std::vector<std::pair<std::string, std::string>>{
           {"LanguageButton", "UILanguagePopup"}, {"Tuto_NickNameButton", "UINickNamePopup"}}) {
    // Both popups are opened from the options and must fall back to UIOptionPopupState, or the
    // next button under `option` could not be reached.
    const std::string path = tour.Open(option + "/Body/" + button, popup + "State", popup);
    if (path.empty() || !tour.Close(path, popup, "UIOptionPopupState")) return 1;
  }
  if (!tour.Close(option, "UIOptionPopup", "")) return 1;
  std::printf("lobby popups: all closed\n");
  return 0;
}
