/*
 * Registers a component whose Awake invokes its bound commands in list order.
 */
#include "platform/data/EditorCommands.h"

#include "platform/core/TypeRegistry.h"

namespace platform::data {

RAGTAP_COMPONENT(EditorCommands, r) { r.Field("commands", &EditorCommands::commands); }

void EditorCommands::Awake() { Binding::InvokeAll(commands); }

}  // namespace platform::data
