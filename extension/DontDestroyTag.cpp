/*
 * Marks its object to survive level changes when it awakes.
 */
#include "extension/DontDestroyTag.h"

#include "engine/core/GameObject.h"

namespace KeloExtension {

void DontDestroyTag::Awake() { gameObject().MarkDontDestroyOnLoad(); }

} // namespace KeloExtension
