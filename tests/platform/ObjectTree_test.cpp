/*
 * Loads JSON prefabs through Resources::Load and checks the object trees, references, handlers and
 * error messages that come out. Each test makes its own ContentWorld, writes files below
 * Resources/ and then loads them by a path without that folder or the .prefab.json ending, so the
 * writing has to come before the load. A good popup is followed from dormant template to live
 * clone, a table of broken prefabs is matched against the logged message, and the last test covers
 * transforms. WritePopup and At keep the popup's text and the path lookups out of the test bodies.
 */
#include "platform/assets/ObjectTree.h"

#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

using namespace platform;
using assettest::AlertView;
using assettest::Button;
using assettest::ContentWorld;
using assettest::Label;

namespace {

// A $ref names an object by its path of child names below the prefab's root. The same form fills
// an object field (body), component fields (title, okButton) and list elements (labels), and its
// type entry may be left out. The two handler names are spelled once with the full type name and
// once with the short one, so both spellings are exercised.
const char* kAlertPopup = R"({"layer": 5,
  "components": [{"type": "AssetTest.AlertView", "fields": {
      "caption": "Alert",
      "title": {"$ref": "Body/Title", "type": "AssetTest.Label"},
      "okButton": {"$ref": "Body/OkButton"},
      "body": {"$ref": "Body"},
      "icon": {"$asset": "UI/Icon"},
      "labels": [{"$ref": "Body/Title"}, {"$ref": "Body/OkButton/Caption"}]}}],
  "children": [{"name": "Body", "transform": {"position": {"x": 0, "y": 10, "z": 0}}, "children": [
      {"name": "Title", "components": [{"type": "AssetTest.Label",
          "fields": {"text": "Hello", "color": {"r": 1, "g": 0, "b": 0}}}]},
      {"name": "OkButton", "components": [{"type": "AssetTest.Button", "fields": {
          "onClick": {"target": {"$ref": ""}, "method": "AssetTest.AlertView.OnConfirmClick"},
          "onToggle": {"target": {"$ref": ""}, "method": "AlertView.OnToggle"}}}],
       "children": [{"name": "Caption", "components": [{"type": "AssetTest.Label", "fields": {"text": "OK"}}]}]}]}]})";

// Both files are needed: the popup's icon field names UI/Icon, and a resource that cannot be found
// makes the whole load fail, as a row of the error table shows.
void WritePopup(ContentWorld& w) {
  w.Write("Resources/Popup/TestAlertPopup.prefab.json", kAlertPopup);
  w.Write("Resources/UI/Icon.asset.json",
          R"({"type": "Sprite", "fields": {"rect": {"x": 0, "y": 0, "width": 32, "height": 32}}})");
}

// Looks up a child by a path such as Body/OkButton/Caption and returns its T. A path that leads
// nowhere gives nullptr instead of being dereferenced, but root itself must not be null.
template <class T>
T* At(GameObject* root, const char* path) {
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

TEST(ObjectTree, PopupTemplateInstantiatesWithReferencesResolvedAndHandlerBound) {
  ContentWorld w;
  WritePopup(w);
  // Asking for a component type gives the AlertView on the prefab's root, which can then be handed
  // to Instantiate directly.
  auto* templateView = Resources::Load<AlertView>("Popup/TestAlertPopup");
  ASSERT_NE(templateView, nullptr);
  EXPECT_EQ(templateView->awakes, 0);  // a template stays dormant
  // The template is loaded by now, yet a search for its component must not turn it up.
  EXPECT_EQ(FindObjectOfType<AlertView>(true), nullptr);

  GameObject* canvas = GameObject::Create("Canvas");
  // Passing a component clones the whole object tree it belongs to and returns the matching
  // component of the clone, here placed under the canvas.
  AlertView* view = Instantiate(templateView, canvas->transform());
  ASSERT_NE(view, nullptr);
  GameObject* popup = view->gameObject();
  // The JSON root carries no name, so the name comes from the file, with (Clone) added for the
  // copy.
  EXPECT_EQ(popup->name(), "TestAlertPopup(Clone)");
  EXPECT_EQ(popup->transform()->parent(), canvas->transform());
  EXPECT_EQ(popup->layer(), 5);
  EXPECT_FLOAT_EQ(popup->transform()->Find("Body")->localPosition().y, 10.0f);

  EXPECT_EQ(view->caption, "Alert");  // a field its base class declares

  // References point into the clone, not into the template.
  EXPECT_EQ(view->title.get(), At<Label>(popup, "Body/Title"));
  EXPECT_EQ(view->title->text, "Hello");
  EXPECT_FLOAT_EQ(view->title->color.g, 0.0f);
  EXPECT_EQ(view->okButton.get(), At<Button>(popup, "Body/OkButton"));
  EXPECT_EQ(view->body.get(), popup->transform()->Find("Body")->gameObject());
  // Asserted and not just expected, because the next line indexes element 1.
  ASSERT_EQ(view->labels.size(), 2u);
  EXPECT_EQ(view->labels[1].get(), At<Label>(popup, "Body/OkButton/Caption"));
  // Assets are shared and not cloned: the icon is the very Sprite that a direct load returns.
  EXPECT_EQ(view->icon.get(), Resources::Load<Sprite>("UI/Icon"));
  // One awake for the clone against none for the template. The title was already set at that
  // moment, so references have to be resolved before components awake.
  EXPECT_EQ(view->awakes, 1);
  EXPECT_TRUE(view->titleSetAtAwake);

  // The button's handler is bound to the clone's view and runs its method.
  Button* ok = view->okButton.get();
  ASSERT_TRUE(ok->onClick.isBound());
  EXPECT_EQ(ok->onClick.target(), view);
  EXPECT_TRUE(ok->onClick.Invoke());
  EXPECT_EQ(view->confirmClicks, 1);
  // The click must not leak into the template, or later clones would start from changed values.
  EXPECT_EQ(templateView->confirmClicks, 0);
  // This event carries an argument, and the handler has to receive it: true ends up in lastToggle.
  EXPECT_TRUE(ok->onToggle.Invoke(true));
  EXPECT_TRUE(view->lastToggle);
}

// Each row is written to disk and loaded, and has to give null and a single log entry. Locations
// in the messages follow the tree: a slash between objects, a colon before a component and a dot
// before a field, as in Bad/Ok:Button.onClick.method.
TEST(ObjectTree, BadTemplatesAreErrorsNamingFileAndPath) {
  struct Case {
    const char* text;
    // Matched as a part of the logged text, so some rows leave out the leading file name.
    const char* message;
  } cases[] = {
      {R"({"children": [)", "Popup/Bad.prefab.json: "},
      {R"([1])", "Popup/Bad.prefab.json: Bad: expected object, got array"},
      {R"({"children": [{"name": "Body", "components": [{"type": "Nope"}]}]})",
       "Popup/Bad.prefab.json: Bad/Body.components[0]: unknown component type \"Nope\""},
      {R"({"children": [{"name": "Body"}, {"active": false}]})",
       "Popup/Bad.prefab.json: Bad.children[1]: expected the object's \"name\""},
      {R"({"components": [{"type": "AssetTest.AlertView", "fields": {"title": {"$ref": "Body/Titel"}}}],
          "children": [{"name": "Body", "children": [{"name": "Title"}]}]})",
       "Popup/Bad.prefab.json: Bad:AlertView.title: unresolved reference \"Body/Titel\""},
      {R"({"components": [{"type": "AssetTest.AlertView", "fields": {"title": {"$ref": "Body"}}}],
          "children": [{"name": "Body"}]})",
       "Popup/Bad.prefab.json: Bad:AlertView.title: \"Body\" has no Label"},
      {R"({"components": [{"type": "AssetTest.AlertView", "fields": {"title": {"$ref": "", "type": "Missing"}}}]})",
       "Bad:AlertView.title: unknown type \"Missing\""},
      {R"({"components": [{"type": "AssetTest.AlertView"}], "children": [{"name": "Ok", "components": [
          {"type": "AssetTest.Button", "fields": {"onClick": {"target": {"$ref": ""}, "method": "AlertView.OnNope"}}}]}]})",
       "Popup/Bad.prefab.json: Bad/Ok:Button.onClick.method: unknown handler \"AlertView.OnNope\""},
      {R"({"components": [{"type": "AssetTest.AlertView"}], "children": [{"name": "Ok", "components": [
          {"type": "AssetTest.Button", "fields": {"onClick": {"target": {"$ref": ""}, "method": "AlertView.OnToggle"}}}]}]})",
       "Bad/Ok:Button.onClick.method: handler \"AlertView.OnToggle\" takes other parameters"},
      {R"({"children": [{"name": "Ok", "components": [{"type": "AssetTest.Button",
          "fields": {"onClick": {"target": {"$ref": ""}, "method": "AlertView.OnConfirmClick"}}}]}]})",
       "Bad/Ok:Button.onClick.target: \"\" has no AssetTest.AlertView"},
      {R"({"components": [{"type": "AssetTest.Label", "fields": {"text": 5}}]})",
       "Popup/Bad.prefab.json: Bad:Label.text: expected String, got number"},
      {R"({"children": [{"name": "Body", "components": [{"type": "AssetTest.Label",
          "fields": {"text": "Hi", "colour": {"r": 1}}}]}]})",
       "Popup/Bad.prefab.json: Bad/Body:Label.colour: Label has no field \"colour\""},
      {R"({"components": [{"type": "AssetTest.AlertView", "fields": {"caption": "", "labels": [], "titel": null}}]})",
       "Popup/Bad.prefab.json: Bad:AlertView.titel: AlertView has no field \"titel\""},
      {R"({"transform": {"type": "AssetTest.RectLike", "fields": {"anchr": {"x": 1}}}})",
       "Popup/Bad.prefab.json: Bad:RectLike.anchr: RectLike has no field \"anchr\""},
      {R"({"components": [{"type": "AssetTest.AlertView", "fields": {"icon": {"$asset": "UI/None"}}}]})",
       "Bad:AlertView.icon: no resource \"UI/None\""},
      {R"({"layer": 40})", "Popup/Bad.prefab.json: Bad.layer: layer 40 is out of range 0-31"},
      {R"({"transform": {"position": {"x": "far"}}})", "Bad.transform.position.x: expected Single, got string"},
      {R"({"transform": {"type": "NoTransform"}})", "Bad.transform.type: unknown transform type \"NoTransform\""},
      {R"({"components": [{"type": "Transform"}]})", "\"Transform\" is a transform: it goes in \"transform\""},
      {R"({"components": [{"type": "AssetTest.Unregistered"}]})", "has no registered fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new world for each row, so that no row counts objects left over from the one before.
    ContentWorld w;
    w.Write("Resources/Popup/Bad.prefab.json", c.text);
    // Counted before the load, because a refused prefab must not leave a half-built tree behind.
    const size_t objectsBefore = w->AllGameObjects().size();
    // Capture begins after the file is written, so the one entry expected below belongs to the
    // load.
    LogCapture capture;
    EXPECT_EQ(Resources::Load("Popup/Bad"), nullptr);
    // Stops the test on an empty log, since the next line reads entry 0.
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].message.find(c.message), std::string::npos) << capture.entries()[0].message;
    EXPECT_LE(w->AllGameObjects().size(), objectsBefore + 1);      // at most the template holder
    EXPECT_EQ(Resources::Load<GameObject>("Popup/Bad"), nullptr);  // not cached: read (and refused) again
  }
}

// A rotation with x, y and z is read as Euler angles in degrees, and one with a w as a quaternion.
// A turn of 90 degrees about y has y = sin 45 and w = cos 45, both 0.70710678, so the two children
// must agree.
TEST(ObjectTree, TransformsReadEulerOrQuaternionAndRegisteredTypes) {
  ContentWorld w;
  // The fields of the registered type sit under "fields", while the common scale stays beside
  // them.
  w.Write("Resources/Shape.prefab.json", R"({"transform": {"type": "AssetTest.RectLike",
      "fields": {"anchor": {"x": 0.5, "y": 1}}, "scale": {"x": 2, "y": 2, "z": 2}},
    "children": [
      {"name": "Euler", "transform": {"rotation": {"x": 0, "y": 90, "z": 0}}},
      {"name": "Quat", "transform": {"rotation": {"x": 0, "y": 0.70710678, "z": 0, "w": 0.70710678}}}]})");
  auto* shape = Resources::Load<GameObject>("Shape");
  ASSERT_NE(shape, nullptr);
  // The cast succeeds only if the loader built the registered type and not a plain Transform.
  auto* rect = dynamic_cast<assettest::RectLike*>(shape->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->anchor.x, 0.5f);
  EXPECT_FLOAT_EQ(rect->localScale().y, 2.0f);
  Quaternion euler = shape->transform()->Find("Euler")->localRotation();
  Quaternion quat = shape->transform()->Find("Quat")->localRotation();
  // Compared by angle and not by component, because a quaternion and its negation are the same
  // rotation.
  EXPECT_NEAR(Quaternion::Angle(euler, quat), 0.0f, 0.01f);
  EXPECT_NEAR(euler.eulerAngles().y, 90.0f, 0.01f);

  // Cloning must keep the derived transform type along with its field values.
  GameObject* clone = Instantiate(shape);
  auto* cloneRect = dynamic_cast<assettest::RectLike*>(clone->transform());
  ASSERT_NE(cloneRect, nullptr);
  EXPECT_FLOAT_EQ(cloneRect->anchor.y, 1.0f);
}
