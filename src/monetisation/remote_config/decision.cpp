/*
 * Supplies two test decisions that each write one log line when executed.
 */
#include "monetisation/remote_config/decision.h"

#include "shell/log/log.h"

namespace Corvane {

void DecisionA::Execute() { A::Log("Test decision A.", "[RemoteConfig]"); }

void DecisionB::Execute() { A::Log("Test decision B.", "[RemoteConfig]"); }

} // namespace Corvane
