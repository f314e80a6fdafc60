/*
 * Writes a download through POSIX calls on one descriptor and keeps the first errno it meets in
 * blad_, so Wynik can tell a full disk from a folder that cannot be written. The constructor opens
 * the file, Zapisz writes to it, and Zamknij closes it and reports the kept error. Usun closes the
 * file and removes it, and the destructor closes it too.
 */
#include "net/uslugi/PlikPobrania.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "net/uslugi/ZapytaniaHttp.h"

KPlikPobrania::KPlikPobrania(const QString& nazwa) : nazwa_(QFile::encodeName(nazwa)) {
    // A link in the program folder's place would send the download elsewhere.
    ::unlink(nazwa_.constData());
    // O_EXCL with O_NOFOLLOW makes the open fail, rather than reuse or follow, if anything takes
    // the name again after the unlink. A failed open leaves fd_ at -1 with its errno kept.
    fd_ = ::open(nazwa_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) blad_ = errno;
}

KPlikPobrania::~KPlikPobrania() { Zamknij(); }

bool KPlikPobrania::Zapisz(const char* dane, qint64 ile) {
    while (ile > 0) {
        const ssize_t zapisane = ::write(fd_, dane, static_cast<std::size_t>(ile));
        // A write interrupted by a signal is retried, and a short write advances and continues.
        if (zapisane < 0 && errno == EINTR) continue;
        if (zapisane <= 0) {
            // A write of zero bytes with no error is counted as a full disk.
            blad_ = zapisane < 0 ? errno : ENOSPC;
            return false;
        }
        dane += zapisane;
        ile -= zapisane;
    }
    return true;
}

bool KPlikPobrania::Zamknij() {
    // A second close only reports the kept error.
    if (fd_ < 0) return blad_ == 0;
    if (::close(fd_) != 0 && blad_ == 0) blad_ = errno;
    fd_ = -1;
    return blad_ == 0;
}

void KPlikPobrania::Usun() {
    Zamknij();
    ::unlink(nazwa_.constData());
}

WynikPobrania KPlikPobrania::Wynik() const {
    return blad_ == ENOSPC || blad_ == EDQUOT || blad_ == EFBIG ? WynikPobrania::brakMiejsca
                                                                : WynikPobrania::brakZapisu;
}
