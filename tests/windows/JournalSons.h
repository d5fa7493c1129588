#pragma once

#include "core/Ressources.h"
#include "core/Sons.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Sound objects that record what the game asked of them, as "S09 joue", "M01 boucle",
// "M01 stop", "A03 volume 40", in call order. The sounds need no file, only a resource folder
// to name them in; a temporary one stands in when the build has made none.
class JournalSons {
public:
    JournalSons() {
        if (Ressources::Dossier().isEmpty()) {
            mDossier = std::make_unique<QTemporaryDir>();
            qputenv("VALDRIME_RESOURCES", mDossier->path().toUtf8());
        }
        Sons::InstallerFabrique([this](const QString& chemin) -> std::unique_ptr<Sons::Son> {
            return std::make_unique<Enregistreur>(QFileInfo(chemin).completeBaseName(), this);
        });
        Sons::Oublier();
    }
    ~JournalSons() {
        Sons::Oublier();
        Sons::InstallerFabrique({});
        if (mDossier)
            qunsetenv("VALDRIME_RESOURCES");
    }
    JournalSons(const JournalSons&) = delete;
    JournalSons& operator=(const JournalSons&) = delete;

    QStringList evenements;
    // Called after each event is recorded, with that event (a test's probe into the moment).
    std::function<void(const QString&)> aChaqueEvenement;

    // The events that contain the given text ("M0", "S09 joue" ...).
    QStringList Filtrer(const QString& texte) const { return evenements.filter(texte); }
    QStringList Filtrer(const QRegularExpression& forme) const { return evenements.filter(forme); }
    QString Dernier() const { return evenements.isEmpty() ? QString() : evenements.last(); }

private:
    class Enregistreur : public Sons::Son {
    public:
        Enregistreur(QString nom, JournalSons* j) : mNom(std::move(nom)), mJ(j) {}
        void Jouer(bool boucle) override { Noter(mNom + (boucle ? " boucle" : " joue")); }
        void Stoper() override { Noter(mNom + " stop"); }
        void ReglerVolume(int v) override { Noter(mNom + QStringLiteral(" volume %1").arg(v)); }

    private:
        void Noter(const QString& evenement) {
            mJ->evenements << evenement;
            if (mJ->aChaqueEvenement)
                mJ->aChaqueEvenement(evenement);
        }
        QString mNom;
        JournalSons* mJ;
    };
    std::unique_ptr<QTemporaryDir> mDossier;
};
