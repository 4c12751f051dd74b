/*
 * Turns a resource path into an engine object, reading the file on first use and answering later
 * requests from a cache in the world's slot. Locate cleans the path, tries the suffixes of kKinds
 * in order, has LoadFile read what is not cached, and lets the caller's pick accept or reject the
 * object. Load and Find both go through Locate and differ in how they report a failure. A file
 * being read may refer to other resources, so loads can nest; the loading set stops cycles.
 * UnloadUnusedAssets compares handle counts with baselines taken after each load to decide what to
 * free.
 */
#include "platform/assets/Resources.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/ObjectFields.h"
#include "platform/assets/ObjectTree.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

enum class Kind { Template, Asset, Text };

struct FileKind {
  const char* suffix;
  Kind kind;
};
// The order in which a path finds its file.
constexpr FileKind kKinds[] = {
    {".prefab.json", Kind::Template}, {".asset.json", Kind::Asset}, {".txt", Kind::Text}, {".json", Kind::Text}};

struct Watched {
  Ref<Object> object;
  long baseline;  // handles on it once loaded: the cache's own and the tree's inner ones
};

// The kind decides which of asset and root is set. An asset dies with its entry; a template has to
// be destroyed through the world.
struct Entry {
  Kind kind;
  std::string path;              // "Popup/UIAlertPopup"
  std::unique_ptr<Asset> asset;  // assets and texts, owned here
  Ref<GameObject> root;          // templates, owned by the world
  std::vector<Watched> watched;

  // Null once the object has been destroyed, which makes LoadFile read the file again and Sweep
  // drop the entry.
  Object* object() const {
    if (kind == Kind::Template) return root.get();
    return asset && asset->IsAlive() ? asset.get() : nullptr;
  }
  // Must run after all fields and references are set, so that handles inside the tree count as
  // baseline and not as use. The root's components are watched too because a typed load can hand
  // out a component instead of the root. Objects below the root are not watched.
  void Watch() {
    watched.clear();
    if (kind == Kind::Template) {
      watched.push_back({Ref<Object>(root.get()), 0});
      for (auto& c : root->components()) watched.push_back({Ref<Object>(c.get()), 0});
    } else {
      watched.push_back({Ref<Object>(asset.get()), 0});
    }
    // Counted in a second loop because the Refs in watched are handles as well and belong in the
    // baseline. With a baseline of 2, one outside Ref makes 3 and the entry is in use.
    for (Watched& w : watched) w.baseline = w.object.get()->handleCount();
  }
  bool Used() const {
    for (const Watched& w : watched)
      if (Object* o = w.object.get(); o && o->handleCount() > w.baseline) return true;
    return false;
  }
};

// Per world: the loaded resources by file, and the store of template trees.
struct ResourceCache {
  std::map<std::string, Entry> entries;  // by file ("Resources/Popup/UIAlertPopup.prefab.json")
  std::set<std::string> loading;         // files being read now
  Ref<GameObject> holder;                // inactive root of the template trees
};

// Load logs Refused and Broken and is silent on Missing and WrongType; Find passes the message of
// each to its caller.
enum class Failure { None, Missing, Refused, Broken, WrongType };

struct Found {
  Object* object = nullptr;
  Failure failure = Failure::None;
  std::string message;
};

Found Fail(Failure failure, std::string message) { return Found{nullptr, failure, std::move(message)}; }
Found Got(Object* object) { return Found{object, Failure::None, {}}; }

// "a/./b//c" -> "a/b/c"; ".." and absolute paths are refused.
Result<std::string> Normalize(std::string_view path) {
  if (!path.empty() && path.front() == '/') return Error{"it is absolute"};
  std::string out;
  size_t start = 0;
  // The bound is <= because a trailing slash leaves one empty part: for "a/" start reaches 2, the
  // size, the part is skipped and start becomes 3, ending the loop. An empty path gives an empty
  // result, not an error.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    // Refused even where the path would stay inside, as in "a/../b".
    if (part == "..") return Error{"it leaves the resources folder"};
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

// Compares real locations, with links resolved. For a root /c/Resources, a link to /c/Other/x
// gives the relative path ../Other/x, whose first part shows that it is outside. A file that
// cannot be resolved counts as outside.
bool Inside(const fs::path& file, const fs::path& canonicalRoot) {
  std::error_code ec;
  fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  fs::path relative = real.lexically_relative(canonicalRoot);
  return !relative.empty() && *relative.begin() != "..";
}

std::string LastPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the holder when the first template is built. It is set inactive before any tree is put
// under it, so objects built there stay dormant.
Transform& TemplateHolder(World& world, ResourceCache& cache) {
  if (!cache.holder) {
    // Not loaded: never active, not searched, not unloaded by scene loads.
    Scene& store = world.CreateScene("Resources");
    store.SetLoaded(false);
    GameObject* holder = GameObject::Create("Resources");
    holder->SetActive(false);
    holder->MoveToScene(store);
    cache.holder.Reset(holder);
  }
  return *cache.holder->transform();
}

// Fills entry.asset or entry.root according to the kind. Each error is prefixed with the file and
// leaves both unset, so the caller can simply discard the entry.
Result<void> ReadFile(World& world, ResourceCache& cache, Entry& entry, const fs::path& full, const std::string& file) {
  Result<std::string> text = File::ReadAllText(full);
  if (!text) return Error{file + ": " + text.message()};
  if (entry.kind == Kind::Text) {
    entry.asset = std::make_unique<TextAsset>(std::move(*text));
    return Ok();
  }
  Result<JsonValue> json = ParseJson(*text);
  if (!json) return Error{file + ": " + json.message()};
  if (entry.kind == Kind::Template) {
    Result<GameObject*> root =
        ObjectTree::BuildTemplate(*json, LastPart(entry.path), TemplateHolder(world, cache), file);
    if (!root) return root.error();
    entry.root.Reset(*root);
    return Ok();
  }
  auto type = json->is_object() ? json->find("type") : json->end();
  if (!json->is_object() || type == json->end() || !type->is_string()) {
    return Error{file + ": expected {\"type\": registered asset type, \"fields\": {...}}"};
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  if (!TypeRegistry::FindByName(typeName)) return Error{file + ": unknown asset type \"" + typeName + "\""};
  std::unique_ptr<Asset> asset = TypeRegistry::Create<Asset>(typeName);
  if (!asset) return Error{file + ": \"" + typeName + "\" is not an asset type that can be created"};
  ReadContext ctx;
  auto scope = ctx.Root(TypeRegistry::ShortName(typeid(*asset)));
  // An asset without "fields" is valid and keeps the values its type was created with.
  static const JsonValue kNoFields = JsonValue::object();
  auto fields = json->find("fields");
  Result<void> read = ObjectFields::Read(*asset, fields == json->end() ? kNoFields : *fields, ctx);
  // Deferred work runs once the plain fields are read without error, and its own error fails the
  // load in the same way.
  if (read) read = ctx.RunDeferred();
  if (!read) return Error{file + ": " + read.message()};
  // Handed over last: on the error returns above, the local unique_ptr frees the half-read asset.
  entry.asset = std::move(asset);
  return Ok();
}

// The loaded (or cached) resource of one file; null with a failure otherwise.
Found LoadFile(World& world, Kind kind, const std::string& path, const std::string& file, const fs::path& full) {
  ResourceCache& cache = world.Slot<ResourceCache>();
  if (auto it = cache.entries.find(file); it != cache.entries.end()) {
    if (Object* o = it->second.object()) return Got(o);
    cache.entries.erase(it);  // destroyed: read it again
  }
  // Reached when reading a file leads back to it, as when A refers to B and B to A. Without this
  // check the two would load each other without end.
  if (cache.loading.contains(file)) return Fail(Failure::Broken, file + ": circular reference to itself");
  cache.loading.insert(file);
  // Kept local while reading, since nested loads add their own entries to the cache and a failed
  // read must leave none behind.
  Entry entry{kind, path, nullptr, nullptr, {}};
  Result<void> read = ReadFile(world, cache, entry, full, file);
  // Removed before the result is checked, so a broken file can be tried again later and is not
  // mistaken for a cycle.
  cache.loading.erase(file);
  if (!read) return Fail(Failure::Broken, read.message());
  // Templates skip this: their root was named while being built, and PathOf finds their path
  // through the cache entry.
  if (entry.asset) {
    detail::SetResourcePath(*entry.asset, path);
    entry.asset->SetName(LastPart(path));
  }
  Entry& stored = cache.entries.insert_or_assign(file, std::move(entry)).first->second;
  stored.Watch();
  return Got(stored.object());
}

// Returns the first file whose object passes both pick and typeName. A file of the wrong type does
// not end the search: a TextAsset wanted at "A" passes over A.prefab.json, which is loaded and
// cached on the way, and takes A.txt.
Found Locate(std::string_view requested, std::string_view typeName, ObjectPick pick, std::type_index wanted) {
  World& world = World::Current();
  Result<std::string> path = Normalize(requested);
  if (!path) return Fail(Failure::Refused, "refused \"" + std::string(requested) + "\": " + path.message());
  if (path->empty()) return Fail(Failure::Missing, "no resource at an empty path");
  ResourceCache& cache = world.Slot<ResourceCache>();
  std::error_code ec;
  std::optional<fs::path> root;  // resolved on the first file not loaded yet
  std::string wrongType;
  for (const FileKind& kind : kKinds) {
    std::string file = *path + kind.suffix;
    std::string key = "Resources/" + file;
    Object* object = nullptr;
    // A file loaded before was found and checked then; asking the file
    // system again on every load costs a path resolution each time.
    if (auto it = cache.entries.find(key); it != cache.entries.end()) object = it->second.object();
    if (!object) {
      if (!root) {
        root = fs::canonical(world.contentDirectory() / "Resources", ec);
        if (ec) return Fail(Failure::Missing, "no resource \"" + *path + "\" (no resources folder)");
      }
      fs::path full = *root / file;
      // Tested before Inside, which also fails on a file that does not exist and would turn a
      // missing resource into a refused one.
      if (!fs::is_regular_file(full, ec)) continue;
      if (!Inside(full, *root)) {
        return Fail(Failure::Refused, "refused \"" + *path + "\": " + file + " resolves outside the resources folder");
      }
      Found found = LoadFile(world, kind.kind, *path, key, full);
      // A broken file ends the search; later suffixes are not tried in its place.
      if (!found.object) return found;
      object = found.object;
    }
    Result<Object*> picked = Error{};
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      picked = detail::PickOnObject(*go, typeName, pick, wanted, *path);
    } else {
      // A type name that is not registered leaves named null and so counts as a mismatch.
      const TypeInfo* named = typeName.empty() ? nullptr : TypeRegistry::FindByName(typeName);
      bool nameOk = typeName.empty() || (named && TypeRegistry::IsSameOrSubclass(typeid(*object), named->type));
      Object* as = nameOk ? pick(object) : nullptr;
      picked =
          as ? Result<Object*>(as)
             : Result<Object*>(Error{"resource \"" + *path + "\" is not a " +
                                     (typeName.empty() ? TypeRegistry::ShortName(wanted) : std::string(typeName))});
    }
    if (picked) return Got(*picked);
    // The first mismatch is the one reported, as it comes from the file the path would normally
    // name.
    if (wrongType.empty()) wrongType = picked.message();
  }
  if (wrongType.empty()) return Fail(Failure::Missing, "no resource \"" + *path + "\"");
  return Fail(Failure::WrongType, wrongType);
}

// Frees what nothing uses; true when template trees went, whose own handles
// are only released at the end of the frame.
bool Sweep(World& world) {
  ResourceCache& cache = world.Slot<ResourceCache>();
  bool templatesFreed = false;
  // Freeing an asset can release the last handle on an entry already passed. If A holds B and B
  // sorts first, pass one keeps B and frees A, pass two frees B, and pass three changes nothing
  // and ends the loop.
  for (bool again = true; again;) {
    again = false;
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
      Entry& entry = it->second;
      Object* object = entry.object();
      if (object && entry.Used()) {
        ++it;
        continue;
      }
      if (entry.kind == Kind::Template) {
        if (object) {
          world.DestroyImmediate(object);
          // No further pass is asked for here, because the handles held by the tree are still
          // counted in this frame; the caller sweeps again later.
          templatesFreed = true;
        }
      } else if (object) {
        again = true;  // its references to other assets are gone now
      }
      it = cache.entries.erase(it);
    }
  }
  return templatesFreed;
}

class UnloadUnusedOperation final : public AsyncOperation {
 public:
  static std::shared_ptr<AsyncOperation> Begin() {
    auto op = std::make_shared<UnloadUnusedOperation>();
    Start(op);
    return op;
  }

 protected:
  void Advance(int64_t frame) override {
    if (frame <= startFrame()) return;
    // A sweep that destroyed templates is followed by another in a later call, when assets held by
    // those trees can go. The counter ends this after eight sweeps even if each one still frees
    // templates.
    if (Sweep(world()) && ++passes_ < 8) return;  // once more after the freed trees are gone
    Finish();
  }

 private:
  int passes_ = 0;
};

}  // namespace

void detail::SetResourcePath(Asset& asset, std::string path) { asset.resourcePath_ = std::move(path); }

// Passes no type name, so pick alone decides on the type.
Object* Resources::Load(std::string_view path, ObjectPick pick, std::type_index wanted) {
  Found found = Locate(path, {}, pick, wanted);
  if (found.failure == Failure::Refused || found.failure == Failure::Broken) {
    Debug::LogError("Resources.Load: " + found.message);
  }
  return found.object;
}

Result<Object*> Resources::Find(std::string_view path, std::string_view typeName, ObjectPick pick,
                                std::type_index wanted) {
  Found found = Locate(path, typeName, pick, wanted);
  if (!found.object) return Error{found.message};
  return found.object;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() { return UnloadUnusedOperation::Begin(); }

// Matches by identity with a cached template root, so clones, children of a template and their
// components give an empty path.
std::string Resources::PathOf(const Object* object) {
  if (IsNull(object)) return {};
  if (auto* asset = dynamic_cast<const Asset*>(object)) return asset->resourcePath();
  const GameObject* go = dynamic_cast<const GameObject*>(object);
  if (auto* c = dynamic_cast<const Component*>(object)) go = c->gameObject();
  if (!go || !object->world()) return {};
  ResourceCache* cache = object->world()->FindSlot<ResourceCache>();
  if (!cache) return {};
  for (auto& [file, entry] : cache->entries)
    if (entry.kind == Kind::Template && entry.root.get() == go) return entry.path;
  return {};
}

}  // namespace platform
