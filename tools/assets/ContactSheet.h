// One review picture of everything the generator drew: the sheets at half size, cards at the
// small size they may have on the table, and every button and emblem at its own size.
#pragma once

#include <QString>

namespace assets {

bool writeContactSheet(const QString& resourceDir, const QString& outFile);

} // namespace assets
