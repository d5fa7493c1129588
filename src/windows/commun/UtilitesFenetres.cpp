#include "windows/commun/UtilitesFenetres.h"

#include "core/Localisation.h"
#include "windows/commun/CentrageFenetre.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// Escape gives the cancel answer when there is a cancel button. Without one it closes the box
// with no answer, rather than Qt's habit of taking the only button (the action) for Escape.
class BoiteQuestion : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    QAbstractButton* annuler = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !annuler) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
};

} // namespace

namespace Utilites {

int ReponseMessage(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternative) {
    // Titled with the product's name: untitled, the platform would show the executable's.
    BoiteQuestion boite(QMessageBox::Critical, Localisation::kValdrime(), message);
    boite.setInformativeText(explication);
    boite.setWindowModality(Qt::ApplicationModal);
    QAbstractButton* boutonAction = boite.addButton(action, QMessageBox::AcceptRole);
    QAbstractButton* boutonAnnuler =
        annuler.isEmpty() ? nullptr : boite.addButton(annuler, QMessageBox::RejectRole);
    QAbstractButton* boutonAlternatif =
        alternative.isEmpty() ? nullptr : boite.addButton(alternative, QMessageBox::ActionRole);
    boite.annuler = boutonAnnuler;
    boite.setDefaultButton(static_cast<QPushButton*>(boutonAction));

    // Only a button really pressed counts: closing the box reports Qt's escape button as
    // clicked without it having been pressed.
    QAbstractButton* presse = nullptr;
    QObject::connect(&boite, &QMessageBox::buttonClicked,
                     [&presse](QAbstractButton* b) { presse = b; });
    boite.exec();
    if (!presse)
        return 0;
    if (presse == boutonAction)
        return 1;
    if (presse == boutonAnnuler)
        return 2;
    if (presse == boutonAlternatif)
        return 3;
    return 0;
}

void ShowCentered(QWidget* fenetre, QWidget* parent) {
    if (!fenetre)
        return;
    fenetre->show();
    if (parent)
        CentrageFenetre::Centrer(fenetre, parent); // frame against frame, title bars included
}

} // namespace Utilites
