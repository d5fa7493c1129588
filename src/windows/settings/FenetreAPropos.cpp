#include "windows/settings/FenetreAPropos.h"

#include "core/App.h"
#include "core/Images.h"
#include "core/Installation.h"
#include "core/Localisation.h"
#include "core/Version.h"
#include "windows/commun/Apparence.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Document,
    .taille = {500, 500},
    .teinte = -25,
    .musique = Musique::APropos,
    .stoperEffets = true,
};

const QColor kOrange(0xFF, 0xCC, 0x99);
const QColor kSable(0xFC, 0xD6, 0xAA);
const QColor kBleuLien(0x00, 0x80, 0xFF);
const QString kTrebuchet = QStringLiteral("Trebuchet MS"); // a fixed name, not the text font
const QRect kPlaceLien(157, 428, 185, 20);

// The program's 256-pixel icon, drawn at its design size whatever the picture's resolution.
class Icone : public QWidget {
public:
    explicit Icone(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("cIconGluvet"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const std::shared_ptr<const QImage> image = iIcon256();
        if (!image)
            return; // a missing picture leaves the background showing
        QPainter g(this);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRect(0, 0, 256, 256), *image);
    }
};

QLabel* Etiquette(const char* nom, const QRect& place, const QFont& police, const QColor& couleur,
                  QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(police);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    return l;
}

QFont Gras(QFont police) {
    police.setBold(true);
    return police;
}

// "https://", "ftp://" ... at the start of an address.
const QRegularExpression& Schema() {
    static const QRegularExpression forme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return forme;
}

} // namespace

FenetreAPropos::FenetreAPropos()
    : FenetreAuxiliaire(QStringLiteral("APropos"), Localisation::kAPropos(), kModele) {
    mIcone = new Icone(this);
    mIcone->setGeometry(122, 20, 256, 256);
    mTitre = Etiquette("lTitre", {0, 300, 500, 44}, Gras(Apparence::Police(kTrebuchet, 30)),
                       kOrange, this);
    mTitre->setText(Localisation::kValdrime());
    mCopyright =
        Etiquette("lCopyright", {0, 460, 500, 20}, Apparence::Police(kTrebuchet, 12), kSable, this);
    mCopyright->setText(Localisation::kCopyright());
    QFont souligne = Apparence::Police(kTrebuchet, 14);
    souligne.setUnderline(true);
    mSiteWeb = Etiquette("lSuteWeb", kPlaceLien, souligne, kBleuLien, this);
    mSiteWeb->setAutoFillBackground(true); // not transparent: it shows the window's background
    mSiteWeb->installEventFilter(this);
    mVersion = Etiquette("lVersionBuild", {0, 346, 500, 24},
                         Gras(Apparence::Police(kTrebuchet, 16)), kOrange, this);
    lTitre_Open();
    lSuteWeb_Open();
    lVersionBuild_Open();
}

void FenetreAPropos::lTitre_Open() {
    mTitre->setText(mTitre->text().toUpper());
    mTitre->setFont(Gras(Apparence::Police(App().PC1, 30)));
}

void FenetreAPropos::lVersionBuild_Open() {
    mVersion->setText(LigneVersion());
    mVersion->setFont(Gras(Apparence::Police(App().PC1, 16)));
}

// Without an address there is no link at all. A longer address than the design place widens
// the link about the same middle, rather than being cut at both ends.
void FenetreAPropos::lSuteWeb_Open() {
    const QString site = Installation::SiteWeb();
    mAdresse = SiteOuvert(site);
    mSiteWeb->setText(SiteAffiche(site));
    mSiteWeb->setVisible(!mSiteWeb->text().isEmpty());
    const int largeur = std::min(
        width(), std::max(kPlaceLien.width(),
                          mSiteWeb->fontMetrics().horizontalAdvance(mSiteWeb->text()) + 8));
    if (largeur > kPlaceLien.width())
        mSiteWeb->setGeometry((width() - largeur) / 2, kPlaceLien.y(), largeur,
                              kPlaceLien.height());
}

void FenetreAPropos::lSuteWeb_MouseEnter() {
    mSiteWeb->setCursor(Qt::PointingHandCursor);
}

void FenetreAPropos::lSuteWeb_MouseExit() {
    mSiteWeb->setCursor(Qt::ArrowCursor);
}

// Opens the site in the default browser; the click stays unclaimed, and nothing else happens.
bool FenetreAPropos::lSuteWeb_MouseDown() {
    if (mAdresse.isValid())
        QDesktopServices::openUrl(mAdresse);
    return false;
}

bool FenetreAPropos::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == mSiteWeb) {
        switch (evenement->type()) {
        case QEvent::Enter:
            lSuteWeb_MouseEnter();
            break;
        case QEvent::Leave:
            lSuteWeb_MouseExit();
            break;
        case QEvent::MouseButtonPress:
            return lSuteWeb_MouseDown();
        default:
            break;
        }
    }
    return FenetreAuxiliaire::eventFilter(objet, evenement);
}

QString FenetreAPropos::LigneVersion() {
    return Localisation::kVersion() + QLatin1Char(' ') + Version::Texte() + QLatin1String("  ") +
           Localisation::kBuild() + QLatin1Char(' ') + QString::number(Version::Etape());
}

QString FenetreAPropos::SiteAffiche(const QString& site) {
    return site.trimmed().remove(Schema());
}

QUrl FenetreAPropos::SiteOuvert(const QString& site) {
    const QString adresse = site.trimmed();
    if (SiteAffiche(adresse).isEmpty()) // nothing, or a scheme alone: no link
        return {};
    // An address with its own scheme opens as it stands: never "http://https://...".
    if (Schema().match(adresse).hasMatch())
        return QUrl(adresse);
    return QUrl(QStringLiteral("http://") + adresse);
}

FenetreAPropos& APropos() {
    return FenetreUnique<FenetreAPropos>();
}
