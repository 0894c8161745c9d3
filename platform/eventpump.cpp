// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/eventpump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

// Both run one pass of the calling thread's Qt event loop; WaitForMoreEvents alone makes the
// second one block.
void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace platform
