/*
 * Builds, in one constructor, a scene in which HUD views can run without loading a race scene. The
 * world comes first, then the data and sprites, then the canvas with its UI manager, then the
 * views and the camera. Each view is cloned from its template and stored twice: in the UI root,
 * where game code finds it, and in a field for the test. Tests then add racers and read the views'
 * visibility through the Shown helpers.
 */
#pragma once
// Helpers of the race HUD tests: a world in an offline race room with the
// data root, a UI manager whose race root holds the HUD views made from
// their templates, and a main camera; racers made by the creation protocol.
#include <gtest/gtest.h>

#include <string>

#include "../racers/RacerWorld.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootPvP.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/UIControllerView.h"
#include "ui/hud/UIPvPEmoji.h"
#include "ui/hud/UIPvPRankTable.h"
#include "ui/hud/UIPvPUnitPoint.h"
#include "ui/hud/UITeamBoard.h"

namespace hudtest {

// Clones the component's template under `parent`. A missing template is recorded as a failure and
// gives null, so the constructor runs on and the matching field stays null.
template <class T>
T* FromTemplate(const std::string& path, platform::Transform* parent) {
  T* original = platform::Resources::Load<T>(path);
  EXPECT_NE(original, nullptr) << path;
  return original ? platform::Instantiate(original, parent, false) : nullptr;
}

// The raw pointers refer to objects in the world held by `w`, so they must not be used after the
// HudWorld is gone.
class HudWorld {
 public:
  // The match kind goes to the room through `w` and to the dungeon data below; both must agree, as
  // the game reads the kind from either.
  explicit HudWorld(const char* matchKind = RoomFilter::C0Personal) : w(matchKind) {
    w->application().deviceUniqueIdentifier = "hud-test-device";
    Data::Instance()->Initialize();
    auto* resources = platform::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    resources->atlas = platform::Resources::Load<platform::SpriteAtlas>("Atlas/UIAtlas");
    resources->Initialize();
    // Wrapping in a string compares the characters, not the addresses of two literals.
    const bool team = std::string(matchKind) == RoomFilter::C0Team;
    Data::Game::Dungeon()->matchType = team ? Zindle::Table::MatchType::Team : Zindle::Table::MatchType::Personal;

    platform::GameObject* canvas = platform::GameObject::Create("UIRoot");
    platform::RectTransform::Require(canvas);
    canvas->AddComponent<platform::Canvas>();
    root = canvas->AddComponent<UIRootPvP>();
    // The conditional in the last statement yields the field itself, so "CanvasRoot" fills
    // UICanvasRoot and "PopupRoot" fills UIPopupRoot.
    for (const char* name : {"CanvasRoot", "PopupRoot"}) {
      platform::GameObject* child = platform::GameObject::Create(name);
      platform::RectTransform::Require(child);
      child->transform()->SetParent(canvas->transform(), false);
      (std::string(name) == "CanvasRoot" ? root->UICanvasRoot : root->UIPopupRoot) = child->transform();
    }
    // The root is handed over directly, so no scene change is needed for the manager to have one.
    platform::GameObject::Create("UIManager")->AddComponent<UIManager>()->uiRoot = root;
    platform::Transform* parent = canvas->transform();
    controller = FromTemplate<UIControllerView>("Prefab/UI/Hud/UIPvPControllerView", parent);
    points = FromTemplate<UIPvPUnitPointView>("Prefab/UI/Hud/UIPvPUnitPointView", parent);
    table = FromTemplate<UIPvPRankTableView>("Prefab/UI/Hud/UIPvPRankTableView", parent);
    emoji = FromTemplate<UIPvPEmojiCollectionView>("Prefab/UI/Hud/UIPvPEmojiCollectionView", parent);
    board = FromTemplate<UITeamBoardView>("Prefab/UI/Hud/UITeamBoardView", parent);
    root->UIPvPControllerView = controller;
    root->UIPvPUnitPointView = points;
    root->UIPvPRankTableView = table;
    root->UIPvPEmojiCollectionView = emoji;
    root->UITeamBoardView = board;

    platform::GameObject* rig = platform::GameObject::Create("CameraRig");
    platform::GameObject* eye = platform::GameObject::Create("Main Camera");
    // The tag is what a lookup of the main camera goes by.
    eye->SetTag("MainCamera");
    // The camera sits below the rig that carries the CameraManager, so moving the rig moves the
    // camera along.
    eye->transform()->SetParent(rig->transform(), false);
    camera = eye->AddComponent<platform::Camera>();
    rig->AddComponent<CameraManager>()->MainCamera = camera;
    ui = Zindle::UIStateManager::Instance();
  }

  // A racer of this client; `mine` false makes it read as another player's.
  PlayerUnit* Racer(const std::string& nick, int rank, bool mine = true) {
    // The unit is always created by this client; `mine` only changes the flag in its model. That
    // lets one client stand for several players, with no second connection.
    PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
    EXPECT_NE(unit, nullptr);
    if (!unit) return nullptr;
    unit->UnitModel()->unitData->nickName = nick;
    unit->UnitModel()->rank = rank;
    unit->UnitModel()->IsMine = mine;
    return unit;
  }
  platform::World* operator->() { return &w.world(); }

  // Declared before the pointers and set up in the initializer list, so the world is there when
  // the constructor body creates objects.
  racertest::RacerWorld w;
  UIRootPvP* root = nullptr;
  UIControllerView* controller = nullptr;
  UIPvPUnitPointView* points = nullptr;
  UIPvPRankTableView* table = nullptr;
  UIPvPEmojiCollectionView* emoji = nullptr;
  UITeamBoardView* board = nullptr;
  platform::Camera* camera = nullptr;
  Zindle::UIStateManager* ui = nullptr;
};

// Null counts as not shown. Only the object's own switch is read, so an active object under an
// inactive parent still counts as shown.
inline bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
inline bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

}  // namespace hudtest
