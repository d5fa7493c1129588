#pragma once

#include <QRegion>
#include <QWidget>

#include <functional>

// A drawing surface of the game table window whose painting and pointer handling belong to the
// game: the table canvas cJeu and the round badge cRound. Its paint routine covers every pixel
// (the table colour first), so Qt erases nothing beneath it and live resizing repaints it in one
// pass, without flicker. It never takes the keyboard focus.
class Canevas : public QWidget {
    Q_OBJECT
public:
    explicit Canevas(const QString& nom, QWidget* parent = nullptr);

    std::function<void(QPainter&)> Paint;

    // Whether the paint under way goes to another device (a grab of the widget), not to the
    // canvas on screen.
    bool PeintAilleurs() const;
    // The region the paint under way repaints.
    const QRegion& ZoneAPeindre() const { return mZone; }
    std::function<void(int x, int y)> MouseMove; // pointer position in canvas pixels
    std::function<void(int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRegion mZone;
};
