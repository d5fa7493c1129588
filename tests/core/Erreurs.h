#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// What the code run writes on the process's stderr, file descriptor 2 included.
template <class F> QByteArray Erreurs(F code) {
    QTemporaryFile recueil;
    if (!recueil.open())
        return "cannot capture stderr";
    std::fflush(stderr);
    const int sauve = ::dup(2);
    ::dup2(recueil.handle(), 2);
    code();
    std::fflush(stderr);
    ::dup2(sauve, 2);
    ::close(sauve);
    recueil.seek(0);
    return recueil.readAll();
}
