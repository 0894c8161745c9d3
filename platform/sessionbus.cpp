// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sessionbus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

bool nonEmpty(const char *value)
{
    return value && *value;
}

} // namespace

void NoSessionBusAutolaunch()
{
    if (nonEmpty(std::getenv("DBUS_SESSION_BUS_ADDRESS")))
        return;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (nonEmpty(runtime) && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0
        && S_ISSOCK(bus.st_mode))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace platform
