/*
 * Gives callers named access to layer numbers and masks without exposing the index behind them.
 * Each LAYER_ function passes its Index to Number, and each MASK_ function sends that number on
 * through MaskOf. The lookup uses the current world, so a result belongs to that world and should
 * not be kept in a static across worlds.
 */
#pragma once
// Layer: the project's physics layers by name, their numbers in the current
// world's layer settings (content/ProjectSettings/Layers.json), looked up on
// the world's first use and kept, and their one-bit masks. A name the settings
// lack has number -1 and, since the shift counts modulo 32, the mask of bit 31.
class Layer {
 public:
  // These strings are the lookup keys, so each has to match the name in the layer settings
  // exactly.
  static constexpr const char* NAME_IGNORERAYCAST = "Ignore Raycast";
  static constexpr const char* NAME_UI = "UI";
  static constexpr const char* NAME_MINIMAP = "Minimap";
  static constexpr const char* NAME_UNIT = "Unit";
  static constexpr const char* NAME_ALLY = "Ally";
  static constexpr const char* NAME_OPPONENT = "Opponent";
  static constexpr const char* NAME_AIALLY = "AIAlly";
  static constexpr const char* NAME_ENTITY_ALLY = "EntityAlly";
  static constexpr const char* NAME_ENTITY_OPPONENT = "EntityOpponent";
  // The spelling is part of the key; changing it here alone would make the lookup fail.
  static constexpr const char* NAME_UNIT_GOAST = "UnitGoast";
  static constexpr const char* NAME_WALL = "Wall";
  static constexpr const char* NAME_ENTITY = "Entity";
  static constexpr const char* NAME_PEACOCK = "Peacock";
  static constexpr const char* NAME_GROUND = "Ground";

  // Plain layer numbers, for naming a single layer. They are not bit masks: layer 3 is 3 here,
  // while its mask is 8.
  static int LAYER_IGNORERAYCAST() { return Number(IgnoreRaycast); }
  static int LAYER_UI() { return Number(UI); }
  static int LAYER_MINIMAP() { return Number(Minimap); }
  static int LAYER_UNIT() { return Number(Unit); }
  static int LAYER_ALLY() { return Number(Ally); }
  static int LAYER_OPPONENT() { return Number(Opponent); }
  static int LAYER_AIALLY() { return Number(AIAlly); }
  static int LAYER_ENTITY_ALLY() { return Number(EntityAlly); }
  static int LAYER_ENTITY_OPPONENT() { return Number(EntityOpponent); }
  static int LAYER_UNIT_GOAST() { return Number(UnitGoast); }
  static int LAYER_PEACOCK() { return Number(Peacock); }
  static int LAYER_WALL() { return Number(Wall); }
  static int LAYER_ENTITY() { return Number(Entity); }
  static int LAYER_GROUND() { return Number(Ground); }

  // Masks for physics queries, as in the camera's wall cast; several combine with a bitwise or.
  // Two names the settings lack share one mask, so they cannot be told apart by it.
  static int MASK_IGNORERAYCAST() { return Mask(IgnoreRaycast); }
  static int MASK_UI() { return Mask(UI); }
  static int MASK_MINIMAP() { return Mask(Minimap); }
  static int MASK_UNIT() { return Mask(Unit); }
  static int MASK_ALLY() { return Mask(Ally); }
  static int MASK_AIALLY() { return Mask(AIAlly); }
  static int MASK_ENTITY_ALLY() { return Mask(EntityAlly); }
  static int MASK_ENTITY_OPPONENT() { return Mask(EntityOpponent); }
  static int MASK_OPPONENT() { return Mask(Opponent); }
  static int MASK_UNIT_GOAST() { return Mask(UnitGoast); }
  static int MASK_PEACOCK() { return Mask(Peacock); }
  static int MASK_WALL() { return Mask(Wall); }
  static int MASK_ENTITY() { return Mask(Entity); }
  static int MASK_GROUND() { return Mask(Ground); }

  // 1 shifted left by the layer number modulo 32.
  static int MaskOf(int layer);

 private:
  // The values index both the name table and the stored numbers, so a new entry goes before Count
  // and at the same place in the name table.
  enum Index {
    IgnoreRaycast,
    UI,
    Minimap,
    Unit,
    Ally,
    Opponent,
    AIAlly,
    EntityAlly,
    EntityOpponent,
    UnitGoast,
    Wall,
    Entity,
    Peacock,
    Ground,
    Count
  };
  static int Number(Index index);
  static int Mask(Index index) { return MaskOf(Number(index)); }
};
