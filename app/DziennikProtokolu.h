#pragma once
// The main window's hidden log of the network protocol. It stays in memory (lines can hold
// password digests), is never written to disk, and keeps only its newest lines.
#include <QString>
#include <QStringList>

class KDziennikProtokolu {
public:
    static constexpr int domyslnyLimitLinii = 2000;

    explicit KDziennikProtokolu(int limitLinii = domyslnyLimitLinii) : limitLinii_(limitLinii) {}

    // Appends a line; the oldest lines go once the limit is passed.
    void Dodaj(const QString& linia);
    // Replaces the whole text (its lines, within the limit).
    void UstawTekst(const QString& tekst);
    void Wyczysc() { linie_.clear(); }

    const QStringList& Linie() const { return linie_; }
    QString Tekst() const { return linie_.join('\n'); }

private:
    void Przytnij();

    int limitLinii_;
    QStringList linie_;
};
