// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale.h"

#include "platform/numbers.h"

#include <QLocale>

namespace platform {

// Hands the decimal point of Qt's system locale to the number texts as UTF-8.
void UseSystemDecimalSeparator()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

} // namespace platform
