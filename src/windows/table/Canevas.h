#pragma once

#include <QWidget>

#include <functional>

// A drawing surface of the game table window whose painting and pointer handling belong to the
// game: the table canvas cJeu and the round badge cRound. It never takes the keyboard focus.
// An opaque canvas paints every pixel itself (after filling with its backdrop colour), so Qt
// erases nothing beneath it and live resizing repaints it in one pass without flicker; a
// transparent one lets the window's table colour show wherever it draws nothing.
class Canevas : public QWidget {
    Q_OBJECT
public:
    enum class Fond { Opaque, Transparent };

    Canevas(const QString& nom, Fond fond, QWidget* parent = nullptr);

    std::function<void(QPainter&)> Paint;
    std::function<QColor()> CouleurFond;         // the backdrop of an opaque canvas
    std::function<void(int x, int y)> MouseMove; // pointer position in canvas pixels
    std::function<void(int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Fond mFond;
};
