/*
 * Registers SequenceMoveStraight under its type name, with Sequence as its base.
 */
#include "framework/sequences/SequenceMoveStraight.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::SequenceMoveStraight, "Zindle.SequenceMoveStraight", Zindle::Sequence)
