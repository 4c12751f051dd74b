/*
 * Checks sprite atlases, sprite renderers, font assets and the screen's safe area through their
 * public calls. Atlas and font are filled from JSON by a shared helper, as asset loading would
 * fill their fields, while the renderer is built on a live object, cloned and then tweened. Each
 * test makes its own world first, and the objects in it are used only while that world exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/ObjectFields.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/FontAsset.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTweens.h"

using namespace platform;

namespace {

// The ASSERT needs a function returning void and leaves only this helper on failure: the calling
// test goes on with an object that was not fully read.
template <class T>
void ReadFields(T& object, const char* json) {
  ReadContext ctx;
  auto r = ObjectFields::Read(object, JsonValue::parse(json), ctx);
  ASSERT_TRUE(r) << r.error().message;
}

}  // namespace

TEST(SpriteAtlas, SpritesByNameComeBackAsNamedClones) {
  test::TestWorld w;
  SpriteAtlas atlas;
  ReadFields(atlas, R"js({"sprites": [{"name": "Icon_Golds", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}},
      {"name": "Icon_Golds(Clone)"}, {"name": "Icon_ImageIcon_Gem01_s", "pivot": {"x": 0, "y": 0}}]})js");
  Sprite* gold = atlas.GetSprite("Icon_Golds");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->name(), "Icon_Golds(Clone)");
  EXPECT_FLOAT_EQ(gold->size().x, 64.0f);
  // The clone is made once per stored sprite and handed out again, so repeated lookups can be
  // compared by pointer.
  EXPECT_EQ(atlas.GetSprite("Icon_Golds"), gold);
  // Lookup goes by the stored name, not the clone's. The second entry is itself stored as
  // "Icon_Golds(Clone)", so its clone gets a second suffix, and asking for that doubled name finds
  // nothing.
  EXPECT_EQ(atlas.GetSprite("Icon_Golds(Clone)")->name(), "Icon_Golds(Clone)(Clone)");
  EXPECT_EQ(atlas.GetSprite("Icon_Golds(Clone)(Clone)"), nullptr);
  EXPECT_EQ(atlas.GetSprite("KR"), nullptr);

  std::vector<std::string> names;
  // The list holds the same cached clones in the order of the JSON entries, hence the pointer
  // check on the first one.
  for (Sprite* s : atlas.GetSprites()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Icon_Golds(Clone)", "Icon_Golds(Clone)(Clone)",
                                             "Icon_ImageIcon_Gem01_s(Clone)"}));
  EXPECT_EQ(atlas.GetSprites()[0], gold);
}

TEST(SpriteRenderer, KeepsWhatIsSetClonesAndFades) {
  test::TestWorld w;
  Sprite icon(Rect{0, 0, 32, 32}, Vector2{0.5f, 0.5f});
  GameObject* effect = GameObject::Create("EffectSprite");
  auto* renderer = effect->AddComponent<SpriteRenderer>();
  renderer->SetSprite(&icon);
  renderer->SetColor(Color{1, 0.5f, 0, 1});
  renderer->SetFlipX(true);
  renderer->SetSortingOrder(7);
  EXPECT_NE(dynamic_cast<Renderer*>(renderer), nullptr);

  // The clone refers to the same sprite rather than a copy of it, but carries its own colour, so
  // the two tweens below do not disturb each other.
  GameObject* clone = Instantiate(effect);
  ASSERT_NE(clone, nullptr);
  auto* copy = clone->GetComponent<SpriteRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sprite(), &icon);
  EXPECT_EQ(copy->color(), (Color{1, 0.5f, 0, 1}));
  EXPECT_TRUE(copy->flipX());
  EXPECT_FALSE(copy->flipY());
  EXPECT_EQ(copy->sortingOrder(), 7);

  TweenFade(renderer, 0, 0.5f).SetEase(Ease::Linear);
  TweenColor(copy, Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
  // No frame rate is set here; 15 frames are half of the 0.5 s tween, so alpha falling from 1 and
  // red falling from 1 both stand at 0.5.
  w->StepFrames(15);
  EXPECT_NEAR(renderer->color().a, 0.5f, 1e-5);
  EXPECT_EQ(renderer->color().g, 0.5f);  // only alpha moves
  EXPECT_NEAR(copy->color().r, 0.5f, 1e-5);
  w->StepFrames(15);
  EXPECT_EQ(renderer->color(), (Color{1, 0.5f, 0, 0}));
  EXPECT_EQ(copy->color(), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(TweenColor(nullptr, Color::white(), 1).IsActive());
}

TEST(FontAsset, DynamicGlyphsAreAddedAndCleared) {
  test::TestWorld w;
  FontAsset font;
  ReadFields(font, R"({"atlasWidth": 512, "atlasHeight": 256, "characters": "AB"})");
  EXPECT_EQ(font.characterCount(), 2);
  // A and B came with the asset, so only C and the Hangul syllable count as dynamic; its three
  // UTF-8 bytes are one character.
  EXPECT_TRUE(font.TryAddCharacters("ABC\xea\xb0\x80"));  // "ABC가"
  EXPECT_EQ(font.dynamicCharacterCount(), 2);
  EXPECT_TRUE(font.HasCharacter(U'\uAC00'));

  // Passing true also shrinks the atlas to 0 by 0. Characters the asset was read with survive;
  // those added later go.
  font.ClearFontAssetData(true);
  EXPECT_EQ(font.clearCount(), 1);
  EXPECT_EQ(font.dynamicCharacterCount(), 0);
  EXPECT_FALSE(font.HasCharacter(U'C'));
  EXPECT_TRUE(font.HasCharacter(U'A'));
  EXPECT_EQ(font.atlasWidth(), 0);
  EXPECT_EQ(font.atlasHeight(), 0);
  EXPECT_TRUE(font.TryAddCharacters("C"));
  EXPECT_EQ(font.atlasWidth(), 512);  // the atlas grows back

  // A static font refuses new characters and stays unchanged.
  font.SetAtlasPopulationMode(AtlasPopulationMode::Static);
  EXPECT_FALSE(font.TryAddCharacters("Z"));
  EXPECT_FALSE(font.HasCharacter(U'Z'));
  // Without the argument the atlas keeps its size, yet the call still counts as a clear.
  font.ClearFontAssetData();
  EXPECT_EQ(font.atlasWidth(), 512);
  EXPECT_EQ(font.clearCount(), 2);
}

TEST(Screen, SafeAreaIsTheWholeScreenUnlessSet) {
  test::TestWorld w;
  w->application().screen.width = 1170;
  w->application().screen.height = 2532;
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1170, 2532}));
  w->application().screen.safeArea = Rect{0, 102, 1170, 2328};
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1170, 2328}));
}
