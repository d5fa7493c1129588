#pragma once

#include "core/Sons.h"

#include <QFileInfo>
#include <QStringList>

// Sound objects that record what the game asked of them, as "S09 joue", "M01 boucle",
// "M01 stop", "A03 volume 40", in call order.
class JournalSons {
public:
    JournalSons() {
        Sons::InstallerFabrique([this](const QString& chemin) -> std::unique_ptr<Sons::Son> {
            return std::make_unique<Enregistreur>(QFileInfo(chemin).completeBaseName(), this);
        });
        Sons::Oublier();
    }
    ~JournalSons() {
        Sons::Oublier();
        Sons::InstallerFabrique({});
    }
    JournalSons(const JournalSons&) = delete;
    JournalSons& operator=(const JournalSons&) = delete;

    QStringList evenements;

    // The events that name one of the given prefixes ("M0", "S09 joue" ...).
    QStringList Filtrer(const QString& debut) const { return evenements.filter(debut); }

private:
    class Enregistreur : public Sons::Son {
    public:
        Enregistreur(QString nom, JournalSons* j) : mNom(std::move(nom)), mJ(j) {}
        void Jouer(bool boucle) override {
            mJ->evenements << mNom + (boucle ? " boucle" : " joue");
        }
        void Stoper() override { mJ->evenements << mNom + " stop"; }
        void ReglerVolume(int v) override {
            mJ->evenements << mNom + QStringLiteral(" volume %1").arg(v);
        }

    private:
        QString mNom;
        JournalSons* mJ;
    };
};
