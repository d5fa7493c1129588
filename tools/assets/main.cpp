// Generates the game's pictures and sounds into a resource folder, headless:
//   valdrime_assets --out DIR [--group faces|backs|interface|effects|music|birds]...
//   valdrime_assets --contact-sheet FILE --from DIR
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Fonts.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: valdrime_assets --out DIR [--group NAME]...\n"
                         "       valdrime_assets --contact-sheet FILE --from DIR\n");
    // Exit status 2 marks a wrong command line; 1 is kept for work that failed.
    return 2;
}

QString valueAfter(const QStringList& args, const QString& option) {
    // An option that is absent and one that stands last without a value both give an empty string,
    // which main takes as not given.
    const int i = args.indexOf(option);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Qt's font classes need the application object, so this cannot move above it.
    const bool fontsComplete = gfx::loadFonts();

    // Handled before the font check, so an incomplete font set does not stop a contact sheet.
    const QString sheet = valueAfter(args, QStringLiteral("--contact-sheet"));
    if (!sheet.isEmpty()) {
        const QString from = valueAfter(args, QStringLiteral("--from"));
        return from.isEmpty() ? usage() : (assets::writeContactSheet(from, sheet) ? 0 : 1);
    }
    const QString out = valueAfter(args, QStringLiteral("--out"));
    if (out.isEmpty())
        return usage();
    if (!fontsComplete)
        return 1; // a fallback font would make the pictures differ from machine to machine

    std::vector<assets::Group> groups;
    // The bound keeps args[i + 1] valid. Groups are written in the order given.
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != QLatin1String("--group"))
            continue;
        assets::Group g;
        if (!assets::groupFromName(args[i + 1], &g))
            return usage();
        groups.push_back(g);
    }
    if (groups.empty())
        groups = {assets::Group::Faces,   assets::Group::Backs, assets::Group::Interface,
                  assets::Group::Effects, assets::Group::Music, assets::Group::Birds};
    bool ok = true;
    // writeGroup stands to the left of && so that it still runs after an earlier failure; swapped,
    // the first failed group would stop the rest.
    for (assets::Group g : groups)
        ok = assets::writeGroup(g, out) && ok;
    return ok ? 0 : 1;
}
