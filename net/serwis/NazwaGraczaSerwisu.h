#pragma once
// How the online service names a seat: a person by name, a bot by "b", its seat and its
// level counted from 1 ("b01" is an "amator" at seat 0, "b33" a "mistrz" at seat 3).
#include <QString>
#include <string_view>

QString NazwaGraczaSerwisu(const QString& nazwa, std::string_view typ, int nrGracza, std::string_view poziom);
