#pragma once
// How the online service names a seat: a person by name, a bot by "b", its seat and its
// level counted from 1 ("b01" is an "amator" at seat 0, "b33" a "mistrz" at seat 3).
#include <QString>

#include "engine/Gracz.h"

QString NazwaGraczaSerwisu(const QString& nazwa, RodzajGracza typ, int nrGracza, PoziomBota poziom);
