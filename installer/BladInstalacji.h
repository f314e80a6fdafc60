#pragma once
// A step of the installation that failed. The text is Polish and names the path; the wizard
// shows it to the user as it stands.
#include <stdexcept>

class BladInstalacji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
