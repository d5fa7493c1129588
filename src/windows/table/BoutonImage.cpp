/*
 * Draws one picture stretched over the whole widget and turns pointer events into signals; the
 * picture is held as a function and fetched at paint time, so changing it only schedules a
 * repaint.
 */
#include "windows/table/BoutonImage.h"

#include <QMouseEvent>
#include <QPainter>

BoutonImage::BoutonImage(const QString& nom, Image image, const QString& bulle, QWidget* parent)
    : QWidget(parent), mImage(image) {
    setObjectName(nom);
    setToolTip(bulle);
    setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::DefinirImage(Image image) {
    if (image == mImage)
        return;
    mImage = image;
    update();
}

void BoutonImage::paintEvent(QPaintEvent*) {
    const std::shared_ptr<const QImage> source = mImage ? mImage() : nullptr;
    if (!source)
        return; // a missing picture leaves the table colour showing
    // The pixmap is rebuilt only when the function hands back another image object; holding
    // mSource keeps the old one alive, so its address cannot be reused.
    if (source != mSource) {
        mSource = source;
        mPixmap = QPixmap::fromImage(*source);
    }
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(rect(), mPixmap);
}

void BoutonImage::enterEvent(QEnterEvent*) {
    emit MouseEnter();
}

void BoutonImage::leaveEvent(QEvent*) {
    emit MouseExit();
}

void BoutonImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit MouseDown(event->timestamp());
    event->accept();
}
