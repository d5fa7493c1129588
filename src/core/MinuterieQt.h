#pragma once

#include "core/Minuterie.h"

#include <QTimer>

// A Minuterie on the event loop's clock.
class MinuterieQt : public Minuterie {
public:
    MinuterieQt();

protected:
    void Rearm() override;

private:
    QTimer mTimer;
};
