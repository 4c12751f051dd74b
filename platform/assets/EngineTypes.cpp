// Names of the engine's own object types, for object files and type tests
// ("type": "Transform", an asset file's "type": "AudioClip"). Registered here:
// core does not know the field codecs.
#include "platform/assets/Asset.h"
#include "platform/assets/AnimationClip.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioMixer.h"
#include "platform/assets/Font.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectFields.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/GameObject.h"

ZREGISTER_TYPE(platform::Object, "Object")
ZREGISTER_TYPE(platform::GameObject, "GameObject", platform::Object)
ZREGISTER_TYPE(platform::Component, "Component", platform::Object)
ZREGISTER_OBJECT_TYPE(platform::Transform, "Transform", platform::Component)
ZREGISTER_TYPE(platform::Asset, "Asset", platform::Object)
ZREGISTER_TYPE(platform::ScriptableObject, "ScriptableObject", platform::Asset)
ZREGISTER_TYPE(platform::TextAsset, "TextAsset", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::Texture2D, "Texture2D", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::Sprite, "Sprite", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::SpriteAtlas, "SpriteAtlas", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::Font, "Font", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::AudioClip, "AudioClip", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::AnimationClip, "AnimationClip", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::Material, "Material", platform::Asset)
ZREGISTER_OBJECT_TYPE(platform::AudioMixer, "AudioMixer", platform::Asset)
