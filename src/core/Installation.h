#pragma once

#include <QString>

// The settings of the installation, not of a player: the player database's key and the
// product's web-site address. They come from "valdrime.conf" in the resource folder; the
// environment variables VALDRIME_DATABASE_KEY and VALDRIME_WEBSITE override them (also when
// set to an empty value).
namespace Installation {

// The database key, "" when none is set (the player database is then not used at all).
QString CleBase();

// The address the about window shows and opens.
QString SiteWeb();

} // namespace Installation
