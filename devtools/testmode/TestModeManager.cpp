/*
 * Builds one card per flag name in test mode and copies the cards' values back into the GlobalData
 * record when the game starts. The flag's name ties the steps together: TestModeFlag turns it into
 * a field for reading and for writing, and cheatCardDictionary keeps the card under it.
 */
#include "devtools/testmode/TestModeManager.h"

#include "framework/events/EventName.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/assets/Instantiate.h"

namespace {

// The flag of that name in the record, for the names the start button writes.
bool* TestModeFlag(GlobalDataAsset& data, const std::string& name) {
  // The result points into the record itself, so SaveData can write through it. A new card needs
  // its name both here and in FlagNames; IsShowPrologue is known here but gets no card from
  // OnCreate.
  if (name == "IsAds") return &data.IsAds;
  if (name == "IsShowPrologue") return &data.IsShowPrologue;
  if (name == "IsAI") return &data.IsAI;
  if (name == "IsDestroyData") return &data.IsDestroyData;
  if (name == "IsEventLog") return &data.IsEventLog;
  if (name == "IsContentLock") return &data.IsContentLock;
  if (name == "IsReportLog") return &data.IsReportLog;
  if (name == "IsShowTutorial") return &data.IsShowTutorial;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& TestModeManager::FlagNames() {
  // This order decides the cards' positions; the dictionary cannot, as a std::map sorts by name.
  static const std::vector<std::string> names{"IsDestroyData", "IsShowTutorial", "IsContentLock", "IsAds",
                                              "IsEventLog",    "IsReportLog",    "IsAI"};
  return names;
}

void TestModeManager::OnCreate() {
  ZindleBehaviour::OnCreate();
  const bool testMode = GlobalData::IsTestMode();
  if (inner) inner->SetActive(testMode);
  if (!testMode) return;
  GlobalDataAsset* data = GlobalData::Data();
  if (data == nullptr) return;
  for (const std::string& name : FlagNames()) {
    if (const bool* flag = TestModeFlag(*data, name)) AddCheatCard(name, *flag);
  }
}

// The dictionary's size before the insertion gives the row: with a height of 60, the third card
// sits at -120. Names have to be distinct, since the map holds one card per name.
void TestModeManager::AddCheatCard(const std::string& name, const TestModeElement::CheatValue& value) {
  if (!element) return;
  platform::Transform* parent = rtOffset ? static_cast<platform::Transform*>(rtOffset.get()) : transform();
  TestModeElement* card = platform::Instantiate(element.get(), parent);
  if (card == nullptr) return;
  // Cards stack downwards in the order they are added.
  if (auto* rect = dynamic_cast<platform::RectTransform*>(card->transform()))
    rect->SetAnchoredPosition({0.0f, -static_cast<float>(cheatCardDictionary.size()) * rect->rect().height});
  card->SetTitle(name);
  card->SetCard(value);
  cheatCardDictionary[name] = card;
}

void TestModeManager::SaveData() {
  GlobalDataAsset* data = GlobalData::Data();
  if (data == nullptr) return;
  for (const auto& [name, ref] : cheatCardDictionary) {
    const TestModeElement* card = ref.get();
    if (card == nullptr) continue;
    bool* flag = TestModeFlag(*data, name);
    // A card that holds no bool leaves its flag as it was.
    if (flag != nullptr && std::holds_alternative<bool>(card->cheatObject)) *flag = std::get<bool>(card->cheatObject);
  }
}

void TestModeManager::StartGame() {
  // Saving comes before the event, so whatever reacts to it already reads the chosen flags.
  SaveData();
  Zindle::GameStateManager::Send(Zindle::EventName::OnStartLoadScene);
  gameObject()->SetActive(false);
}
