// The global side's popup tree, instantiated once with every class complete.
#include "framework/BaseState.h"

#include "framework/BaseMainState.h"
#include "framework/BaseSubState.h"
#include "framework/EventName.h"
#include "framework/GlobalStateManager.h"
#include "framework/PopupTreeImpl.h"
#include "framework/StateOwner.h"

namespace Zindle {

void GlobalTree::SendClosePopup() { GlobalStateManager::Send(EventName::ClosePopup); }

}  // namespace Zindle

template class Zindle::detail::PopupNode<Zindle::GlobalTree>;
template class Zindle::detail::MainNode<Zindle::GlobalTree>;
template class Zindle::detail::SubNode<Zindle::GlobalTree>;
