/*
 * Registers SequenceDelay under its type name, with Sequence as its base.
 */
#include "framework/sequences/SequenceDelay.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::SequenceDelay, "Zindle.SequenceDelay", Zindle::Sequence)
