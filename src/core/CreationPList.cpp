#include "core/CreationPList.h"

#include "core/ConnexionPList.h"
#include "core/RaisonEchec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace BaseJoueurs {

namespace {

constexpr auto kPasAttente = std::chrono::milliseconds(10);

std::atomic<Deplacement> gDeplacement{Deplacement::Renommage};
std::atomic<std::chrono::milliseconds> gAttenteVerrou{kAttenteVerrouCreation};

// An exclusive lock on the folder itself (no lock file is left behind), held for the object's
// life. flock locks belong to the open folder, so threads of one process exclude each other too.
class VerrouDossier {
public:
    explicit VerrouDossier(const QString& dossier)
        : mFd(::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto limite = std::chrono::steady_clock::now() + gAttenteVerrou.load();
        while (mFd >= 0 && !mTenu) {
            mTenu = ::flock(mFd, LOCK_EX | LOCK_NB) == 0;
            if (mTenu || errno != EWOULDBLOCK || std::chrono::steady_clock::now() > limite)
                break;
            std::this_thread::sleep_for(kPasAttente);
        }
    }
    ~VerrouDossier() {
        if (mFd >= 0)
            ::close(mFd); // releases the lock
    }
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

    bool Tenu() const { return mTenu; }
    // Makes the folder's new entry durable, so a power cut cannot take back the file's name.
    void Synchroniser() const {
        if (mFd >= 0)
            ::fsync(mFd);
    }

private:
    int mFd;
    bool mTenu = false;
};

QString Prefixe(const QString& fichier) {
    return QFileInfo(fichier).fileName() + QStringLiteral(".creation-");
}

QString NomTemporaire(const QString& fichier) {
    return fichier + QStringLiteral(".creation-") +
           QString::number(QRandomGenerator::system()->generate64(), 16);
}

bool Existe(const QString& chemin) {
    return Chercher(chemin) == Presence::Oui;
}

void Retirer(const QString& chemin) {
    ::unlink(QFile::encodeName(chemin).constData()); // a link itself, never what it points to
}

// The temporary files (and their journals) of creations that a crash or a kill interrupted.
// Called only under the folder's lock, when no creation can be under way.
void RetirerRestes(const QString& fichier) {
    const QFileInfo info(fichier);
    const QDir dossier = info.absoluteDir();
    // Compared by prefix: a name filter is a pattern, compiled as a regular expression at the
    // first start-up of every run, and a file name holding a pattern's characters would match
    // more than its own leftovers.
    const QString prefixe = Prefixe(fichier);
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (nom.startsWith(prefixe))
            Retirer(dossier.filePath(nom));
}

bool Arreter(QString* raison) {
    Dire(raison, QStringLiteral("the creation was stopped"));
    return false;
}

// The new database, whole, committed and closed under the temporary name.
bool Construire(const QString& temporaire, const std::function<bool(Connexion&)>& remplir,
                QString* raison) {
    auto connexion = Connexion::Creer(temporaire, raison);
    if (!connexion)
        return false;
    if (!EtapeFranchie(EtapeCreation::Cle))
        return Arreter(raison);
    QString erreur;
    const bool rempli = connexion->EnTransaction(
        [&] { return remplir(*connexion) && EtapeFranchie(EtapeCreation::Tables); }, &erreur);
    if (!rempli) {
        Dire(raison, QStringLiteral("its tables cannot be written (%1)").arg(erreur));
        return false;
    }
    if (!EtapeFranchie(EtapeCreation::Validee))
        return Arreter(raison);
    connexion.reset();
    return EtapeFranchie(EtapeCreation::Fermee) || Arreter(raison);
}

bool Renommer(const QByteArray& de, const QByteArray& vers) {
    return ::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0;
}

bool Lier(const QByteArray& de, const QByteArray& vers) {
    if (::link(de.constData(), vers.constData()) != 0)
        return false;
    // Both names now lead to the whole file; a crash here leaves a leftover, not a loss.
    EtapeFranchie(EtapeCreation::Liee);
    ::unlink(de.constData());
    return true;
}

} // namespace

bool DeplacerSansRemplacer(const QString& de, const QString& vers, Deplacement methode,
                           QString* raison) {
    const QByteArray source = QFile::encodeName(de);
    const QByteArray cible = QFile::encodeName(vers);
    bool fait = methode == Deplacement::Renommage ? Renommer(source, cible) : Lier(source, cible);
    // A file system without the refusing rename says so; a hard link does the same there.
    if (!fait && methode == Deplacement::Renommage &&
        (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
        fait = Lier(source, cible);
    if (!fait) {
        Dire(raison, QStringLiteral("it cannot be given its name (%1)").arg(Systeme(errno)));
        return false;
    }
    EtapeFranchie(EtapeCreation::EnPlace);
    return true;
}

void ChoisirDeplacement(Deplacement methode) {
    gDeplacement = methode;
}

void ChoisirAttenteVerrou(std::chrono::milliseconds attente) {
    gAttenteVerrou = attente;
}

IssueCreation CreerSiAbsent(const QString& fichier, const std::function<bool(Connexion&)>& remplir,
                            QString* raison) {
    const VerrouDossier verrou(QFileInfo(fichier).absolutePath());
    if (verrou.Tenu())
        RetirerRestes(fichier);
    int erreur = 0;
    switch (Chercher(fichier, &erreur)) {
    case Presence::Oui:
        return IssueCreation::Existant; // never inspected, repaired or replaced here
    case Presence::Inconnu:
        Dire(raison, QStringLiteral("its folder cannot be read (%1)").arg(Systeme(erreur)));
        return IssueCreation::Cachee; // a file may well be there: none is made, none is said
                                      // missing
    case Presence::Non:
        break;
    }
    const QString temporaire = NomTemporaire(fichier);
    if (Construire(temporaire, remplir, raison) &&
        DeplacerSansRemplacer(temporaire, fichier, gDeplacement, raison)) {
        verrou.Synchroniser();
        return IssueCreation::Cree;
    }
    Retirer(temporaire);
    Retirer(temporaire + QStringLiteral("-journal"));
    // A name taken meanwhile by a creation that did not take the lock is that creation's file.
    return Existe(fichier) ? IssueCreation::Existant : IssueCreation::Echec;
}

QString RaisonInutilisable() {
    QString raison;
    auto connexion = Connexion::Ouvrir(&raison);
    if (!connexion)
        return raison;
    for (const char* table : {"Sessions", "Statistiques"}) {
        Requete existe(*connexion, "SELECT count(*) FROM sqlite_master "
                                   "WHERE type = 'table' AND name = ?1");
        existe.Lier(1, QString::fromLatin1(table));
        if (!existe.Ligne() || existe.Entier(0) != 1)
            return QStringLiteral("it has no %1 table").arg(QLatin1String(table));
        // Counting reads every page of the table: a cut or damaged file fails here.
        const QByteArray compte = QByteArray("SELECT count(*) FROM ") + table;
        Requete lecture(*connexion, compte.constData());
        if (!lecture.Ligne())
            return QStringLiteral("it is damaged (%1)")
                .arg(QString::fromUtf8(sqlite3_errmsg(connexion->Base())));
    }
    return {};
}

} // namespace BaseJoueurs
