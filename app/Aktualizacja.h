#pragma once
// The start-up version check (a stand-in until the update service is built).

inline void SprawdzAktualizacje() {}
