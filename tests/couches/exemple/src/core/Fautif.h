#pragma once

// A core header that reaches for a widget, for test_couches_exemple.
#include <QColor>
#include <QPushButton>
