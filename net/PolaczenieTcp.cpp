#include "net/PolaczenieTcp.h"

#include <QHostAddress>
#include <QTimer>

KPolaczenieTcp::KPolaczenieTcp(QTcpSocket* gniazdo) : QObject(gniazdo), gniazdo_(gniazdo) {
    adres = QHostAddress(gniazdo->peerAddress().toIPv4Address()).toString().toStdString();
    gniazdo->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void KPolaczenieTcp::Uruchom(std::function<bool(std::string_view)> czytnik, std::function<void()> przyZamknieciu) {
    czytnik_ = std::move(czytnik);
    przyZamknieciu_ = std::move(przyZamknieciu);
    connect(gniazdo_, &QTcpSocket::readyRead, this, &KPolaczenieTcp::Czytaj);
    connect(gniazdo_, &QTcpSocket::disconnected, this, [this] {
        czyZamkniete_ = true;
        Zaplanuj();
    });
    if (gniazdo_->bytesAvailable() > 0) Czytaj();
    if (gniazdo_->state() != QAbstractSocket::ConnectedState) {
        czyZamkniete_ = true;
        Zaplanuj();
    }
}

void KPolaczenieTcp::Czytaj() {
    if (czyZamkniete_) return;
    const QByteArray bajty = gniazdo_->readAll();
    std::vector<std::string> linie;
    if (!bufor_.Dodaj(std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())), linie)) {
        Przerwij();
        return;
    }
    for (std::string& l : linie) {
        bajtyWKolejce_ += l.size();
        kolejka_.push_back(std::move(l));
    }
    // a peer that sends faster than its lines are handled
    if (bajtyWKolejce_ + bufor_.Oczekujace() > MAKS_BUFOR_LINII) {
        Przerwij();
        return;
    }
    Zaplanuj();
}

void KPolaczenieTcp::Zaplanuj() {
    if (czyZaplanowane_) return;
    czyZaplanowane_ = true;
    QTimer::singleShot(0, this, [this] {
        czyZaplanowane_ = false;
        Rozdziel();
    });
}

void KPolaczenieTcp::Rozdziel() {
    // a reader's modal box runs the event loop: the lines that come meanwhile wait here
    if (czyRozdziela_) return;
    czyRozdziela_ = true;
    while (!kolejka_.empty() && !czyZgloszone_) {
        const std::string linia = std::move(kolejka_.front());
        kolejka_.pop_front();
        bajtyWKolejce_ -= linia.size();
        if (!czytnik_(linia)) {
            Przerwij();
            break;
        }
    }
    czyRozdziela_ = false;
    if (czyZamkniete_ && kolejka_.empty() && !czyZgloszone_) {
        czyZgloszone_ = true;
        przyZamknieciu_();
    }
}

bool KPolaczenieTcp::WyslijLinie(std::string_view tekst) {
    if (czyZamkniete_ || gniazdo_->state() != QAbstractSocket::ConnectedState) return false;
    QByteArray dane(tekst.data(), static_cast<qsizetype>(tekst.size()));
    dane += "\r\n";
    // the previous sends go first, then this one at once
    gniazdo_->flush();
    if (gniazdo_->write(dane) != dane.size()) {
        // a connection that cannot take a line is lost: its owner's road for that runs
        Przerwij();
        return false;
    }
    gniazdo_->flush();
    return true;
}

void KPolaczenieTcp::Przerwij() {
    // the lines not yet read die with the connection
    kolejka_.clear();
    bajtyWKolejce_ = 0;
    bufor_.Wyczysc();
    czyZamkniete_ = true;
    gniazdo_->abort();
    Zaplanuj();
}
