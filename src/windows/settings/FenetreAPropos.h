#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

#include <QUrl>

class QLabel;

// The about window: the program's icon, its title and version line, a link to its web site and
// the copyright line. It plays music 2 once.
class FenetreAPropos : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreAPropos();

    QWidget* cIconGluvet() const { return mIcone; }
    QLabel* lTitre() const { return mTitre; }
    QLabel* lCopyright() const { return mCopyright; }
    QLabel* lSuteWeb() const { return mSiteWeb; }
    QLabel* lVersionBuild() const { return mVersion; }

    // "Version 1.0.0  Build 0": the localised words, the version and the build stage.
    static QString LigneVersion();
    // The web site of the installation as the link shows it, without its scheme
    // ("valdrime.example.org"), and the address a click on it opens: "http://" before the
    // address shown, or the address as it stands when it names its own scheme. Both empty when
    // the installation gives no address.
    static QString SiteAffiche(const QString& site);
    static QUrl SiteOuvert(const QString& site);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void lTitre_Open();
    void lVersionBuild_Open();
    void lSuteWeb_Open();
    void lSuteWeb_MouseEnter();
    void lSuteWeb_MouseExit();
    bool lSuteWeb_MouseDown();

    QWidget* mIcone = nullptr;
    QLabel* mTitre = nullptr;
    QLabel* mCopyright = nullptr;
    QLabel* mSiteWeb = nullptr;
    QLabel* mVersion = nullptr;
    QUrl mAdresse; // what the link opens
};

// The single about window, built and opened on first use and after a close.
FenetreAPropos& APropos();
