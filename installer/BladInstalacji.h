#pragma once
// A step of the installation that failed. The text is Polish and names the path; the wizard
// shows it to the user as it stands. A failed system call keeps its errno, so a caller can
// tell a full disk or a folder it may not write from a damaged archive.
#include <stdexcept>
#include <string>

class BladInstalacji : public std::runtime_error {
public:
    explicit BladInstalacji(const std::string& tekst, int kodSystemu = 0)
        : std::runtime_error(tekst), kodSystemu_(kodSystemu) {}
    // The errno of the failed call; 0 when the archive or its data were at fault.
    int KodSystemu() const { return kodSystemu_; }

private:
    int kodSystemu_;
};
