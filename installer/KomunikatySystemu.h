#pragma once
// The system's error numbers in the installer's messages: the cause in Polish, then the
// system's own (English) words in brackets for whoever reports the error.
#include <string>

// " — <Polish cause> (<system text>)", or " (<system text>)" for a number without a Polish
// text of its own.
std::string OpisBleduSystemu(int numer);
