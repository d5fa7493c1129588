#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

// A picture button of the side bar: a 64 x 64 canvas showing one picture (its backdrop). What
// the pointer's arrival, departure and click do is decided by the bar, which owns the rules of
// each button; this class only shows the picture it is given and reports the pointer.
class BoutonImage : public QWidget {
    Q_OBJECT
public:
    using Image = std::shared_ptr<const QImage> (*)();

    BoutonImage(const QString& nom, Image image, const QString& bulle, QWidget* parent = nullptr);

    void DefinirImage(Image image);
    Image ImageActuelle() const { return mImage; }

signals:
    void MouseEnter();
    void MouseExit();
    // A press of the left button, also the second press of a double-click; `instant` is the
    // press's time in milliseconds, as the window system stamped it.
    void MouseDown(ulong instant);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Image mImage;
    std::shared_ptr<const QImage> mSource; // the picture mPixmap was made from
    QPixmap mPixmap;
};
