// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator, taken from the locale Qt reads for the system: LC_ALL, then
// LC_NUMERIC, then LANG. Qt reads these variables itself, so a German separator works even
// where the C library has no German locale generated.
#pragma once

namespace platform {

// Sets the separator of the number texts (numbers.h) from QLocale::system(). Call once after the
// application object exists and before the first text is made.
void UseSystemDecimalSeparator();

} // namespace platform
