// The player database driven from outside, for tests/core/fault-injection.sh: writes that are
// killed at random moments, then every acknowledged write checked with the key.
//
//   pilote_base ecrire JOURNAL SEED   writes for ever (until killed); before each operation it
//                                     appends "b N what" to JOURNAL, after it "ok N" when the
//                                     writer said it stored, "non N" when it said not
//   pilote_base verifier JOURNAL      checks the database against the journal: every
//                                     acknowledged operation is there, the one a kill cut may
//                                     be there or not, nothing else is; prints the figures
//   pilote_base etat [--propre]       the folder after a first start: no PList, or a whole one
//                                     (and, with --propre, nothing else in the folder)
//
// The database is the one of VALDRIME_DATA_DIR and VALDRIME_DATABASE_KEY.

#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/CreationPList.h"
#include "core/UtilitesPList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using BaseJoueurs::Reglage;

namespace {

const QDateTime kFin(QDate(2026, 1, 2), QTime(3, 4, 5));

int Ecrire(const char* journal, quint64 graine) {
    SQLCreerPList(QStringLiteral("Kill"), QStringLiteral("Test"));
    const int fd = ::open(journal, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 2;
    // Operation numbers go on from the journal's last one.
    QFile lu(QString::fromLocal8Bit(journal));
    qint64 n = 0;
    if (lu.open(QIODevice::ReadOnly))
        for (const QByteArray& ligne : lu.readAll().split('\n'))
            if (ligne.startsWith("b "))
                n = qMax(n, ligne.split(' ').value(1).toLongLong());
    QRandomGenerator hasard(graine);
    const auto noter = [fd](const QByteArray& ligne) {
        const QByteArray l = ligne + '\n';
        return ::write(fd, l.constData(), size_t(l.size())) == l.size();
    };
    for (;;) {
        ++n;
        const int tirage = int(hasard.bounded(4));
        bool stocke = false;
        if (tirage < 2) {
            noter("b " + QByteArray::number(n) + " partie");
            stocke = BaseJoueurs::SQLEnregistrerPartie(0, int(n), int(n % 41), kFin);
        } else if (tirage == 2) {
            noter("b " + QByteArray::number(n) + " ves");
            stocke = Utilites::SQLEnregistrerPList(0, Reglage::VES, int(n));
        } else {
            // The slot is toggled as the database has it now.
            const int k = 1 + int(hasard.bounded(8));
            const auto sessions = BaseJoueurs::SQLLireSessions();
            if (!sessions)
                return 3;
            bool present = false;
            for (const auto& s : *sessions)
                present = present || s.NOJ == k;
            noter("b " + QByteArray::number(n) + (present ? " retrait " : " ajout ") +
                  QByteArray::number(k));
            stocke = present ? Utilites::SQLSupprimerJoueur(k)
                             : Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(
                                   k, QStringLiteral("P%1").arg(n), QStringLiteral("Kill")));
        }
        noter((stocke ? "ok " : "non ") + QByteArray::number(n));
    }
}

// What the journal lets the database hold for one thing (a game, the setting, a slot): the
// state of its last acknowledged operation, or of any cut one after it.
struct Attendu {
    QString sur;          // state after the last acknowledged operation ("" absent)
    QSet<QString> permis; // states of cut operations after it
};

int Verifier(const char* journal) {
    QFile f(QString::fromLocal8Bit(journal));
    if (f.exists() && !f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pilote_base: cannot read the journal %s\n", journal);
        return 2;
    } // a journal that never came (every run killed before it) holds no operation
    struct Operation {
        QString chose, etat;
        int issue = 0; // 0 cut by the kill, 1 acknowledged, -1 refused
    };
    QMap<qint64, Operation> operations;
    for (const QByteArray& ligne : f.isOpen() ? f.readAll().split('\n') : QList<QByteArray>()) {
        const QList<QByteArray> m = ligne.split(' ');
        const qint64 n = m.value(1).toLongLong();
        if (m[0] == "b" && m.value(2) == "partie")
            operations[n] = {"partie " + QString::number(n), "1", 0};
        else if (m[0] == "b" && m.value(2) == "ves")
            operations[n] = {"ves", QString::number(n), 0};
        else if (m[0] == "b" && m.size() == 4)
            operations[n] = {"place " + m[3], m[2] == "ajout" ? "P" + QString::number(n) : "", 0};
        else if (m[0] == "ok" || m[0] == "non")
            operations[n].issue = m[0] == "ok" ? 1 : -1;
    }
    QMap<QString, Attendu> attendus;
    attendus["ves"].sur = "100";
    int acquittees = 0, coupees = 0, refusees = 0;
    for (const Operation& o : operations) {
        Attendu& a = attendus[o.chose];
        if (o.issue == 1) {
            ++acquittees;
            a = {o.etat, {}};
        } else if (o.issue == 0) {
            ++coupees;
            a.permis.insert(o.etat);
        } else {
            ++refusees;
        }
    }
    // What the database holds, in the same terms.
    QMap<QString, QString> trouve;
    const auto sessions = BaseJoueurs::SQLLireSessions();
    const auto parties = BaseJoueurs::SQLLireStatistiques(0);
    if (!sessions || !parties) {
        std::fprintf(stderr, "pilote_base: the database cannot be read: %s\n",
                     qPrintable(BaseJoueurs::RaisonInutilisable()));
        return 1;
    }
    for (const auto& s : *sessions)
        if (s.NOJ == 0)
            trouve["ves"] = QString::number(s.VES);
        else
            trouve["place " + QString::number(s.NOJ)] = s.PJ;
    int doubles = 0;
    for (const auto& p : *parties) {
        QString& etat = trouve["partie " + QString::number(p.RJ)];
        doubles += etat.isEmpty() ? 0 : 1;
        etat = QStringLiteral("1");
    }
    int perdues = 0, fantomes = doubles;
    for (auto it = attendus.cbegin(); it != attendus.cend(); ++it) {
        const QString t = trouve.take(it.key());
        if (t != it->sur && !it->permis.contains(t)) {
            ++perdues;
            std::fprintf(stderr, "pilote_base: %s holds \"%s\", expected \"%s\"\n",
                         qPrintable(it.key()), qPrintable(t), qPrintable(it->sur));
        }
    }
    fantomes += int(trouve.size()); // rows that no operation wrote
    std::printf("operations %lld: %d acknowledged, %d cut by a kill, %d refused; lost %d, "
                "unexpected %d\n",
                static_cast<long long>(operations.size()), acquittees, coupees, refusees, perdues,
                fantomes);
    return perdues == 0 && fantomes == 0 && refusees == 0 ? 0 : 1;
}

int Etat(bool propre) {
    const QString fichier = BaseJoueurs::Fichier();
    const QStringList restes =
        QDir(BaseJoueurs::Dossier())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!QFileInfo(fichier).exists() && !QFileInfo(fichier).isSymLink()) {
        std::printf("absent (%lld other entries)\n", static_cast<long long>(restes.size()));
        return propre ? 1 : 0;
    }
    const QString raison = BaseJoueurs::RaisonInutilisable();
    const auto sessions = BaseJoueurs::SQLLireSessions();
    if (!raison.isEmpty() || !sessions || sessions->size() != 1 || sessions->front().NOJ != 0) {
        std::printf("unusable: %s\n", qPrintable(raison));
        return 1;
    }
    std::printf("whole (%lld other entries)\n", static_cast<long long>(restes.size() - 1));
    return propre && restes.size() != 1 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "ecrire" && argc == 4)
        return Ecrire(argv[2], QByteArray(argv[3]).toULongLong());
    if (mode == "verifier" && argc == 3)
        return Verifier(argv[2]);
    if (mode == "etat" && argc <= 3)
        return Etat(argc == 3 && QByteArray(argv[2]) == "--propre");
    std::fprintf(stderr, "usage: pilote_base ecrire JOURNAL SEED | verifier JOURNAL | "
                         "etat [--propre]\n");
    return 2;
}
