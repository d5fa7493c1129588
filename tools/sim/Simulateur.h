#pragma once

#include "core/Aleatoire.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Carte;
class TableVirtuelle;

// Whole games played headless through the real rules engine and computer opponent: the window
// is the headless table (src/headless), every delayed action runs as soon as it is due on its
// virtual clock, and the human is played by a simple policy. The game is watched from outside,
// between two steps (a click or one delayed action), and written down clash by clash.
namespace Sim {

enum class Politique {
    Hasard,  // uniform among the human's playable cards
    Premiere // the lowest-index playable card
};

enum class Cote { Joueur, Ordi };

struct Duel {
    int n = 0; // 1..16
    Cote meneur = Cote::Joueur;
    QString joueur, ordi; // the card codes played
    Cote preneur = Cote::Joueur;
    int TPO = 0, TPJ = 0; // thirds right after the take (the Steck included in clash 16)
};

struct Gluvet {
    Cote cote = Cote::Joueur;
    int couleur = 0;
    bool annoncee = false;
    int duelComplete = 0; // the clash whose card completed it; 0 while it is not complete
};

struct Manche {
    int round = 0;
    QStringList paquet; // the 32 codes in the order the cards were laid out from
    std::vector<Duel> duels;
    std::vector<Gluvet> gluvets; // in order of start
};

struct Partie {
    std::uint64_t graine = 0;
    bool ordiDonneEnPremier = false;
    bool listeCartes = false;
    std::vector<Manche> manches;
    bool terminee = false;    // it ran to its end and back to the panel
    bool interrompue = false; // Escape was confirmed
    QString erreur;           // why it stopped early, when it did
    Cote gagnant = Cote::Joueur;
    int RJ = 0, RO = 0;       // final whole points
    QStringList commentaires; // every comment line, separator rules left out
};

struct Reglages {
    std::uint64_t graine = 1;
    Politique politique = Politique::Hasard;
    bool listeCartes = false;
    int interrompreAuPas = -1; // Escape (answered Yes) instead of this step; -1 never
    int pasMax = 200000;       // a game that takes more steps has stalled
};

// One step of the game as the table sees it.
struct Pas {
    enum class Genre { Tuile, Clic, Action, Echap } genre = Genre::Tuile;
    int valeur = 0; // the card index clicked, or the action code run
    int numero = 0; // steps before this one
};

class Simulateur {
public:
    explicit Simulateur(const Reglages& reglages);
    ~Simulateur();
    Simulateur(const Simulateur&) = delete;
    Simulateur& operator=(const Simulateur&) = delete;

    // Plays the game from the click on the player's tile back to the panel.
    const Partie& Jouer();

    // Watchers for tests, each optional. The table and its state are reachable through Jeu().
    std::function<void(const Pas&)> avantPas;
    std::function<void(const Pas&)> apresPas;
    std::function<void()> finDeRound; // the round's last clash taken, before the next round

    const Partie& EnCours() const { return mPartie; }
    TableVirtuelle& Table() { return *mTable; }

private:
    struct Instantane {
        int CJO = -1, CJJ = -1, CT = 0, NR = 0, NA = 0;
        std::array<int, 5> GOEC{}, GJEC{};
    };

    static Instantane Prendre();
    bool UnPas(int numero);
    Pas ProchainPas(int numero);
    void Executer(const Pas& pas);
    void Noter(const Pas& pas, const Instantane& avant);
    void NoterCartes(const Instantane& avant, const Instantane& apres);
    void NoterPrise(const Pas& pas);
    void NoterGluvets(const Instantane& avant, const Instantane& apres,
                      const QStringList& nouvelles);
    void NoterManche();
    QStringList NouvellesLignes();
    void Conclure();

    Reglages mReglages;
    std::unique_ptr<TableVirtuelle> mTable;
    Aleatoire mHumain; // the random policy's own generator
    Partie mPartie;
    QStringList mPaquet;      // the deck of the round being laid out
    Duel mDuel;               // the clash under way
    bool mFinDeRound = false; // the watcher fired during this step
    int mScoreFinOrdi = 0, mScoreFinJoueur = 0;
    int mLus = 0; // characters of the comment area already read
};

// The card code of a side's card, or an empty text for an empty element.
QString CodeDe(const std::shared_ptr<Carte>& c);

} // namespace Sim
