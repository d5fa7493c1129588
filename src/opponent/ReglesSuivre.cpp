// The follow rules: the card with which the computer answers the human's lead. Every rule up
// to IA_2SeCoucherDernierRecours keeps to the led suit, and that one always finds a card when
// the computer shows one of it, so the computer discards only when it cannot follow.

#include "opponent/Balayage.h"
#include "opponent/Ordi.h"

using namespace Ordi::Balayage;

namespace {

bool GluvetPerdu(int s) {
    return s >= 1 && s <= 4 && Etat().GOI[static_cast<std::size_t>(s)];
}

} // namespace

namespace Ordi {

// A led low card is taken with the ace once the ace can no longer serve a Gluvet.
int IA_2SauverAs(int choix) {
    if (choix != -1)
        return choix;
    Menee m = CarteMenee();
    if (!GluvetPerdu(m.c) || m.w >= kAs)
        return -1;
    return IndexDAbord(CartesOrdi(), [&](const Carte& c) { return c.CC == m.c && c.CV == kAs; });
}

int IA_2CarteGagnante(int choix) {
    if (choix != -1)
        return choix;
    Menee m = CarteMenee();
    return RangDAbord(kBasses, [&](const Carte& c) { return c.CC == m.c && c.CV > m.w; });
}

int IA_2HauteGagnante(int choix) {
    if (choix != -1)
        return choix;
    Menee m = CarteMenee();
    if (!GluvetPerdu(m.c))
        return -1;
    return RangDAbord(Moteur::kRangsGluvet,
                      [&](const Carte& c) { return c.CC == m.c && c.CV > m.w; });
}

int IA_2SeCoucher(int choix) {
    if (choix != -1)
        return choix;
    Menee m = CarteMenee();
    if (!GluvetPerdu(m.c))
        return -1;
    return RangDAbord(kSansAs, [&](const Carte& c) { return c.CC == m.c; });
}

// The lowest card of the led suit, the ace included.
int IA_2SeCoucherDernierRecours(int choix) {
    if (choix != -1)
        return choix;
    Menee m = CarteMenee();
    return RangDAbord(Moteur::kRangs, [&](const Carte& c) { return c.CC == m.c; });
}

// A discard other than an ace; it goes by the led suit's flag, not by the discarded card's.
int IA_2AutreCouleur(int choix) {
    if (choix != -1)
        return choix;
    if (!GluvetPerdu(CarteMenee().c))
        return -1;
    return RangDAbord(kSansAs, kToujours);
}

// The last follow rule: the lowest card shown, the lower index among equal ranks.
int IA_2AutreCouleurDernierRecours(int choix) {
    if (choix != -1)
        return choix;
    return RangDAbord(Moteur::kRangs, kToujours);
}

} // namespace Ordi
