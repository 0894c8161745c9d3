// SPDX-License-Identifier: GPL-3.0-or-later
// The event pump that the run loop calls from inside a click handler: any handler, the one on
// the stack included, may run inside it.
#pragma once

namespace platform {

// Processes every pending event and returns.
void ProcessMessages();

// Sleeps until at least one event arrives, processes the pending events, and returns.
void WaitForMessages();

} // namespace platform
